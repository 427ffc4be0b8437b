/*
 * Settles a finished period and then acts as the switchboard for its views. OnShow grants the
 * points, submits the income for the ranking, completes the settlement, opens the statement and
 * uploads the save. After that the views call the Open methods themselves to move on, and
 * CloseSettle ends the period. The node of the open view is kept in _view, which serves both to
 * hide it at the next step and to tell that settling has been done.
 */
#include "settlement/Panel_GameSettle.h"

#include "model/config/JsonManager.h"
#include "model/core/Lists.h"
#include "model/flow/DateManager.h"
#include "model/flow/GameManager.h"
#include "model/goals/RankManager.h"
#include "model/goods/DealerManager.h"
#include "model/goods/GoodManager.h"
#include "model/player/PlayerDataManager.h"
#include "settlement/CheckView.h"
#include "settlement/RankView.h"
#include "settlement/UnlockGoodView.h"
#include "settlement/points/DealerUpgradeView.h"
#include "settlement/points/GoodTypeUpgradeView.h"

namespace market {

REGISTER_PANEL(Panel_GameSettle);

namespace {

// The search starts from this bound, so a bracket above 100 is not considered.
constexpr int kHighestBracket = 100;

// The points of the lowest bracket that reaches the player's level. The brackets may be listed in any order.
int PointsGranted(std::string_view bracketsName, std::string_view pointsName) {
  const int level = PlayerDataManager::Instance().Data().Level;
  int bound = kHighestBracket, chosen = 0;
  for (int number = 1; const int bracket : Tables().GetCommonInts(bracketsName)) {
    // Each match lowers the bound, which is why order does not matter. At level 7 with brackets
    // 20, 10, 5, first 20 is chosen, then 10, while 5 is too low: chosen ends as 2, counted from
    // 1. It stays 0 if no bracket reaches the level.
    if (bracket >= level && bracket <= bound) {
      bound = bracket;
      chosen = number;
    }
    ++number;
  }
  return Numbered(Tables().GetCommonInts(pointsName), chosen);
}

}  // namespace

template <class View>
View& Panel_GameSettle::Open(std::string_view path) {
  // There is no view to hide at the first opening. The new one is active before the caller runs
  // its Show.
  if (_view) _view->SetActive(false);
  _view = &Find(path);
  _view->SetActive(true);
  return ViewOn<View>(*_view);
}

void Panel_GameSettle::OnShow() {
  if (_view) return;  // a period is settled once, however often that is asked for
  SetSettleData();
  RankManager::Instance().SetRankData(PlayerDataManager::Instance().Data().IncomeForACycle);
  GameManager::Instance().SettleComplete();
  // This sets _view, on which the check at the top relies.
  OpenCheckView();
  GameSaveManager::Instance().UploadGameSaves();
}

void Panel_GameSettle::SetSettleData() {
  DealerManager::Instance().SetUpgradePoint(PointsGranted("DealerFavorability_Paragraph", "DealerFavorability_Point"));
  GoodManager::Instance().SetUpgradePoint(PointsGranted("GoodsPricLevele_Paragraph", "GoodsPriceLevel_Point"));
}

void Panel_GameSettle::OpenCheckView() { Open<CheckView>("Content/CheckView").Show(); }

void Panel_GameSettle::OpenDealerUpgradeView() { Open<DealerUpgradeView>("Content/DealerUpgradeView").Show(); }

void Panel_GameSettle::OpenUnlockGoodView(std::vector<const Good*> goods) {
  Open<UnlockGoodView>("Content/GoodUnlockView").Show(std::move(goods));
}

void Panel_GameSettle::OpenGoodTypeUpgradeView() { Open<GoodTypeUpgradeView>("Content/GoodTypeUpgradeView").Show(); }

void Panel_GameSettle::OpenRankView() {
  // The background is not restored, as the ranking is the last view and leads only to CloseSettle.
  SetShown("Content/Image_ViewBg", false);
  Open<RankView>("Content/RankView").Show();
}

void Panel_GameSettle::CloseSettle() {
  GameManager::Instance().OverACycle();
  Close();
}

void SettleView::ShowDate(std::string_view path) const { SetText(path, DateManager::Instance().DateToString()); }

}  // namespace market
