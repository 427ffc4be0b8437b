/*
 * Writes the level, coins and experience from the player's data each time Redraw is called; it
 * listens to nothing itself.
 */
#include "shopfloor/hud/PlayerBar.h"

#include "framework/ui/widgets/ProgressBar.h"
#include "framework/util/Util.h"
#include "model/player/PlayerDataManager.h"

namespace market {

void PlayerBar::Redraw() {
  const PlayerData& player = PlayerDataManager::Instance().Data();
  SetText("Text_Level", std::to_string(player.Level));
  SetText("Image_Coin/Text_Coin", Util::FormatNumber(player.Money, 2));
  ShowExperience();
}

void PlayerBar::ShowExperience() {
  const PlayerDataManager& player = PlayerDataManager::Instance();
  const Level* next = player.LevelMax() ? nullptr : player.NextLevel();
  const int exp = player.Data().Exp;
  // At the top level there is no next one, so the bar is full and its text empty. Otherwise 50 of
  // 200 fills a quarter; the cast prevents integer division.
  Find<ProgressBar>("Progress_Exp").SetProgress(next ? static_cast<float>(exp) / next->Level_Exp : 1);
  SetText("Text_Exp", next ? Format("{0}/{1}", exp, next->Level_Exp) : "");
}

}  // namespace market
