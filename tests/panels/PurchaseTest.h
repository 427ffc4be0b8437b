// The fixture of the screens that sell upgrades: a rich player in the second period, when all of them are open.
#pragma once

#include "engine/core/Strings.h"
#include "framework/events/Events.h"
#include "framework/save/PrefKeys.h"
#include "framework/ui/UIManager.h"
#include "model/player/PlayerDataManager.h"
#include "model/shop/ShopManager.h"
#include "model/stock/CartManager.h"
#include "play/GameTest.h"
#include "play/PhoneSteps.h"

namespace market {

class PurchaseTest : public GameTest {
 protected:
  static constexpr double kRich = 5'000'000;

  PurchaseTest() { options.prefs[PrefKeys::GameDateKey] = std::string(R"({"Year":0,"Month":1,"Period":1})"); }

  void Start(double money = kRich) {
    Launch().Wait(0.5);
    Player().Money = money;
  }
  void Tap(std::string_view path) {
    game->Tap(path);
    game->Wait(0.6);
  }
  bool Told(std::string_view tip) const { return game->SeesText(tip, "System"); }

  static ShopManager& Shop() { return ShopManager::Instance(); }
  static CartManager& Cart() { return CartManager::Instance(); }
};

}  // namespace market
