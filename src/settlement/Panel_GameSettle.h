// The settlement at the end of a period. It grants the period's points, records the ranking, and leads through its
// views: statement, dealers, newly opened goods (if any), goods types, ranking. Each settlement builds a fresh panel.
#pragma once

#include "framework/ui/UIBasePanel.h"

namespace market {

struct Good;

class Panel_GameSettle : public UIBasePanel {
 public:
  void OnShow() override;

  // Each takes the place of the view that is open.
  void OpenDealerUpgradeView();
  void OpenUnlockGoodView(std::vector<const Good*> goods);
  void OpenGoodTypeUpgradeView();
  void OpenRankView();
  // Ends the period.
  void CloseSettle();

  void PlayCoinGet() { SetShown("Content/CoinGet", true); }

 private:
  static void SetSettleData();
  void OpenCheckView();
  template <class View>
  View& Open(std::string_view path);

  Node* _view = nullptr;
};

// What the settlement's views share.
class SettleView : public UIBase {
 protected:
  Panel_GameSettle& Settle() const { return *node().GetAbove<Panel_GameSettle>(); }
  void ShowDate(std::string_view path = "Text_Title/Text_Date") const;
};

}  // namespace market
