// What the screens tell the usage reporter, heard on the event bus.
#include <set>

#include "framework/events/EventManager.h"
#include "framework/save/PrefKeys.h"
#include "framework/ui/UIManager.h"
#include "model/player/PlayerDataManager.h"
#include "panels/capacity/Panel_UnlockCell.h"
#include "play/BattleSteps.h"
#include "play/GameTest.h"
#include "play/TutorialPlayer.h"

namespace market {
namespace {

// Listens on the bus in place of the usage reporter, so the tests see the same events without
// sending anything.
class AnalyticsTest : public GameTest {
 protected:
  template <class... Payload, class F>
  void Hear(EventKey<Payload...> key, F handler) {
    // The fixture's own member is the owner of the subscriptions, so they do not hang on a panel
    // or screen that closes during the test.
    EventManager::Instance().AddEventListener(key, &_listener, std::move(handler));
  }

 private:
  Owner _listener;
};

TEST_F(AnalyticsTest, EachOfferIsReportedOnceWhenShownAndOnceWhenTapped) {
  struct Offer {
    // The clicked name defaults to the shown one, which works because members are initialised in
    // the order of their declaration. A row names it only where the two differ.
    std::string panel, button, shown, clicked = shown;
    Action beforeTap = [] {};
  };
  // The cell panel is tried twice: it is announced under the same name both times, but the tap is
  // reported by the kind of cell, which this sets between the two.
  const Action forChilledCell = [] { UI().GetPanel<Panel_UnlockCell>()->SetUnlock(kRefrigeratedShelf); };
  const Offer offers[] = {
      {"Panel_AddMaxStamina", "Button_AddByAd", "体力"},
      {"Panel_CartCapacity", "Button_AddByAd", "推车扩容"},
      {"Panel_WarehouseCapacity", "Button_AddByAd", "仓库扩容"},
      {"Panel_UnlockCell", "Button_AddByAd", "解锁货架格子", "解锁冰冻格子"},
      {"Panel_UnlockCell", "Button_AddByAd", "解锁货架格子", "解锁保鲜格子", forChilledCell},
      {"Panel_OnlineActivity", "Button_GetByAd", "在线奖励", "在线奖励_1日"},
      {"Panel_LuckyCat", "Button_GetByAd", "招财猫"},
      {"Panel_OneKeySettle", "Button_GetByAd", "一键收银弹窗"},
      {"Panel_PK", "Talk/Button_Refuse", "商战", "商战", [this] { BattleSteps::PickUp(*game); }},
  };
  // Must be in the prefs before the launch, as a new game has no old warehouse to extend.
  options.prefs[PrefKeys::WarehouseDataKey] = std::string(R"({"Level":0})");
  Launch();
  std::vector<std::string> heard;
  Hear(Events::ad_scene_show, [&](const std::string& placement) { heard.push_back("shown " + placement); });
  Hear(Events::ad_scene_click, [&](const std::string& placement) { heard.push_back("clicked " + placement); });

  for (const Offer& offer : offers) {
    // Each pass starts from the same state: no money, and a last unlocking by video so long ago
    // that the first cell offer cannot hold back the second.
    PlayerDataManager::Instance().Data().Money = 0;
    Prefs::SetString(PrefKeys::LastUnlcokCellByAdTime, DateTime::Min().ToString());
    game->ShowPanel(offer.panel);
    game->Wait(0.5);
    offer.beforeTap();
    game->TapWhenReady(offer.panel + "/Content/" + offer.button);
    game->Wait(1);
    // exchange hands over what was heard and leaves the list empty for the next pass. The exact
    // match also catches an event that comes twice or in the wrong order.
    EXPECT_THAT(std::exchange(heard, {}), testing::ElementsAre("shown " + offer.shown, "clicked " + offer.clicked));
  }
}

// The milestones are gathered in a set, so the test tells which were passed but not how often.
// Opening the shop ends the first stretch, the first day follows, and the exact match at the end
// fails if a milestone for the name turns up as well.
TEST_F(AnalyticsTest, ANewPlayerPassesEveryMilestoneButTheName) {
  using enum event_tutor;
  options.veteran = false;
  Launch();
  std::set<event_tutor> passed;
  Hear(Events::event_guide, [&](event_tutor milestone, bool success) {
    EXPECT_TRUE(success);
    passed.insert(milestone);
  });

  // Without the opened shop the first day cannot be played, so the test stops here instead of
  // going on.
  ASSERT_TRUE(TutorialPlayer::FollowUntil(
      *game, [&] { return passed.contains(tutor_open); }, 1200));
  TutorialPlayer::RunFirstDay(*game);
  EXPECT_THAT(passed, testing::UnorderedElementsAre(tutor_new, tutor_pay, tutor_restock, tutor_change, tutor_settle,
                                                    tutor_restock2, tutor_open));
}

}  // namespace
}  // namespace market
