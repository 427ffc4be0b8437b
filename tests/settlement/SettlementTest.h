// The fixture of the settlement's tests: a running shop whose period is arranged through the model, then settled.
#pragma once

#include <fstream>

#include "framework/ui/UIBasePanel.h"
#include "model/config/JsonManager.h"
#include "model/goods/DealerManager.h"
#include "model/goods/GoodManager.h"
#include "model/player/PlayerDataManager.h"
#include "play/GameTest.h"
#include "play/SettlementSteps.h"

namespace market {

class SettlementTest : public GameTest {
 protected:
  SettlementTest() {
    options.tablesFolder = _tables.Path();
    Launch();
  }

  static std::string At(std::string_view path) { return Format("Panel_GameSettle/*{0}", path); }

  // As if the period had begun at that level.
  static void StartAtLevel(int level) {
    Player().Level = level;
    PlayerDataManager::Instance().ClearLastCycle();
  }

  // Starts the game again with these constants changed.
  void UseConstants(const std::map<std::string, std::string>& values) {
    std::vector<Common> rows = Tables().Rows<Common>();
    for (Common& row : rows) {
      if (values.contains(row.Name)) row.Value = values.at(row.Name);
    }
    std::ofstream(_tables / "Common.json") << ToJson(rows);
    Relaunch();
  }

  void Settle() {
    game->ShowPanel("Panel_GameSettle");
    game->WaitFor("Panel_GameSettle");
  }
  void SettleUpToDealers() {
    Settle();
    SettlementSteps::ReadStatement(*game);
    SettlementSteps::LeaveStatement(*game);
  }
  // Drops the settlement without ending the period, for a test that goes through a table of cases.
  void Discard() {
    game->Look("Panel_GameSettle").node->Get<UIBasePanel>()->Close();
    game->Step();
  }

  bool Sees(std::string_view path) const { return game->Sees(At(path)); }
  std::string TextOf(std::string_view path) const { return game->TextOf(At(path)); }
  float FillOf(std::string_view path) const { return game->Look(At(path)).Fill().value(); }
  void Tap(std::string_view path) { game->TapWhenReady(At(path)); }

 private:
  TempFolder _tables;
};

}  // namespace market
