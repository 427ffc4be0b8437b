// The fixture of the rules' tests: the real engine, store and tables, with a stand-in for the screens.
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "engine/store/Prefs.h"
#include "framework/events/EventManager.h"
#include "framework/save/PrefKeys.h"
#include "model/customers/CustomerManager.h"
#include "model/flow/DateManager.h"
#include "model/flow/GameManager.h"
#include "model/goals/ActivityManager.h"
#include "model/goals/PKManager.h"
#include "model/goals/RankManager.h"
#include "model/goals/TaskManager.h"
#include "model/goods/DealerManager.h"
#include "model/goods/GoodManager.h"
#include "model/player/PlayerDataManager.h"
#include "model/player/StaminaManager.h"
#include "model/shop/ShopManager.h"
#include "model/staff/StaffManager.h"
#include "model/stock/CartManager.h"
#include "model/stock/WarehouseManager.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace market {

class Application;

using Texts = std::vector<std::string>;

// Notes what the rules ask for, and does the little that they count on the HUD for.
class FakeScreens : public GameHost {
 public:
  bool initialGuide = false;
  Action onContinue;
  Texts calls;

 private:
  void InitBargaining() override {}
  void InitTutorial(Action ready) override { ready(); }
  bool IsInitialGuide() const override { return initialGuide; }
  void LeaveInitialGuide() override { initialGuide = false; }
  void TriggerGuide(int id) override { calls.push_back(Format("guide {0}", id)); }
  void ShowShop(Action shown) override;
  void ShowHud(Action shown) override;
  void HideHudAndShop() override { calls.push_back("hide"); }
  void CloseCheckstand() override { calls.push_back("close checkstand"); }
  void ShowBattleCall() override { calls.push_back("battle call"); }
  void ShowPeriodCard(Action continuation) override;
};

class ModelTest : public testing::Test {
 protected:
  ModelTest();
  ~ModelTest() override;

  // ---- Before a launch

  void UseTable(const std::string& name, std::string_view json);
  // Small tables with round numbers, so that a test of the rules does not follow the game's balance.
  void UseSmallTables();

  // ---- Running

  void Launch();
  void Quit();
  // Ends the game without the save that quitting makes.
  void Kill();
  void Relaunch();
  void Frame(double seconds = 1.0 / 60);
  void Wait(double seconds);
  void ShiftClock(double seconds);

  // Opens the shop and lets its time run out.
  void RunOpeningHours();
  // From the closing of the doors to the start of the next period.
  PKResult Settle();
  void Stock(int goodId, int count, int shelfId, int position);
  // A customer in the queue with one good at each of these prices.
  CustomerPtr Queue(std::initializer_list<double> prices);

  // Adds each raise of these events to `events`, as its name and payload.
  template <class... Keys>
  void Hear(Keys... keys) {
    (HearOne(keys), ...);
  }
  Texts TakeEvents() { return std::exchange(events, {}); }

  static GameManager& Game() { return GameManager::Instance(); }
  static DateManager& Calendar() { return DateManager::Instance(); }
  static PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
  static ShopManager& Shop() { return ShopManager::Instance(); }
  static CartManager& Cart() { return CartManager::Instance(); }
  static CustomerManager& Customers() { return CustomerManager::Instance(); }
  static GoodManager& Goods() { return GoodManager::Instance(); }
  static DealerManager& Dealers() { return DealerManager::Instance(); }
  static StaffManager& Staff() { return StaffManager::Instance(); }
  static TaskManager& Tasks() { return TaskManager::Instance(); }
  static PKManager& Battles() { return PKManager::Instance(); }
  static StaminaManager& Stamina() { return StaminaManager::Instance(); }

  LogCapture log;
  Prefs::Values prefs;  // the store that the next launch finds
  std::uint64_t seed = 1;
  double now;  // Unix seconds of the next launch
  bool firstRun = false;
  FakeScreens* screens = nullptr;
  Texts events;

 private:
  template <class... Payload>
  void HearOne(EventKey<Payload...> key) {
    EventManager::Instance().AddEventListener(key, screens, [this, key](const Payload&... payload) {
      events.push_back((std::string(key.id.name) + ... + Format(" {0}", payload)));
    });
  }
  void RunUntil(const bool& done);
  void LoadTables();

  TempFolder _tables;
  std::optional<TempFolder> _data;
  std::unique_ptr<Application> _application;
};

// A game that has just been launched on the small tables.
class SmallGameTest : public ModelTest {
 protected:
  void SetUp() override {
    UseSmallTables();
    Launch();
  }
};

}  // namespace market
