// Each step kind by itself, in a table of its own and pointing at a widget of the test's own.
#include <fstream>

#include "engine/scene/Stage.h"
#include "engine/ui/Input.h"
#include "framework/events/EventManager.h"
#include "framework/ui/UIManager.h"
#include "model/config/CampaignRows.h"
#include "model/player/PlayerDataManager.h"
#include "play/GameTest.h"
#include "play/TutorialPlayer.h"
#include "tutorial/GuideManager.h"
#include "tutorial/mask/NoviceGuideMask.h"

namespace market {
namespace {

// Begin registers the widget for these two ids only. Tests with longer tables go on with 19003 and
// 19004, which have no widget.
constexpr int kFirst = 19001, kSecond = 19002;
// Places are centres: at 200 by 80 the widget covers x 20 to 220 and y 160 to 240. Once moved to
// kElsewhere it no longer covers any of that, so a tap at the old place misses it.
constexpr Vec2 kWidgetPlace{120, 200}, kElsewhere{-200, -500};

// Begin puts a button on the bottom layer, beneath the guide. It counts the taps that get through
// to it and answers each with HighLightClick, the event that the highlight steps wait for.
class GuideSteps : public GameTest {
 protected:
  // With Next at 0 no further step follows and the screen is free again; the naming test passes -1
  // and expects the whole chain to be over.
  static Guide Row(int id, const std::string& node, int next = 0, const std::string& words = "欢迎光临") {
    return {.Id = id, .Next = next, .TriggerId = GuideIds::kChain1, .NodeName = node, .GuideDesc = words};
  }

  // Starts the first row.
  void Begin(const std::vector<Guide>& rows) {
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before Launch reads the table.
    std::ofstream(tables / "Guides.json") << ToJson(rows);
    options.tablesFolder = tables.Path();
    options.veteran = false;
    Launch().Wait(1);

    widget = UI().GetCurGroup(E_UI_Layer::Bot).AddChild("Widget");
    widget->SetSize({200, 80});
    widget->SetCanvasPosition(kWidgetPlace);
    widget->Add<Button>().Clicked.Connect(*widget, [this] {
      ++uses;
      Raise(Events::HighLightClick);
    });
    // Registered before the trigger, so that the first step already finds its widget.
    Guides().RegisterGuide({kFirst, kSecond}, widget.Get());
    Guides().TriggerGuide(rows.front().Id);
    game->Step();
  }

  // CurrentGuidingId alone does not tell whether a step is showing, so 0 stands for an empty
  // screen.
  static int OnScreen() { return TutorialPlayer::CurrentStep() ? Guides().CurrentGuidingId : 0; }
  std::string SavedName() const { return PlayerDataManager::Instance().Data().MarketName; }

  TempFolder tables;
  Weak<Node> widget;
  int uses = 0;
};

TEST_F(GuideSteps, TalkEndsOnASecondTapThatIsNotPartOfADoubleTap) {
  Begin({Row(kFirst, "Talk", kSecond), Row(kSecond, "Talk")});
  game->TapAt(kWidgetPlace);
  game->TapAt(kWidgetPlace);
  EXPECT_EQ(OnScreen(), kFirst);
  // The two taps above came too close together to end the step; after this pause a single one
  // does.
  game->Wait(0.35);
  game->TapAt(kWidgetPlace);
  EXPECT_EQ(OnScreen(), kSecond);

  ASSERT_TRUE(TutorialPlayer::FollowUntil(
      *game, [] { return OnScreen() == 0; }, 2));
  // The taps so far all landed on the widget's place, but the talk kept them from it.
  EXPECT_EQ(uses, 0);
  game->TapAt(kWidgetPlace);
  EXPECT_EQ(uses, 1) << "a pause gives the input back";
}

TEST_F(GuideSteps, WordsAppearWithoutAVoiceAndAnEndedStepLeavesNoTimerBehind) {
  Begin({Row(GuideIds::kDeliveryTalk, "Talk"), Row(kSecond, "Talk")});
  game->WaitFor("Guide/*/Image_Arrow", 1);
  ASSERT_TRUE(TutorialPlayer::FollowUntil(
      *game, [] { return OnScreen() == 0; }, 2));

  // The kDeliveryTalk row can end without a tap, as the next test shows, whereas this one waits
  // for the player. A timer left over from the first would end it within the 12 seconds.
  Guides().TriggerGuide(kSecond);
  game->Wait(12);
  EXPECT_EQ(OnScreen(), kSecond);
}

// Nobody taps here: all five rows have to finish within the 20 seconds, and in the order of their
// Next links.
TEST_F(GuideSteps, SomeKindsEndByThemselves) {
  Begin({Row(kFirst, "HighLightLevel", kSecond), Row(kSecond, "HighLightStamina", 19003), Row(19003, "Cartoon1", 19004),
         Row(19004, "GoodsShelf", GuideIds::kDeliveryTalk), Row(GuideIds::kDeliveryTalk, "Talk")});
  EXPECT_TRUE(game->WaitUntil([] { return OnScreen() == 0; }, 20));
  EXPECT_THAT(Guides().CompleteGuideId(), testing::ElementsAre(kFirst, kSecond, 19003, 19004, GuideIds::kDeliveryTalk));
}

TEST_F(GuideSteps, OnlyATapInTheHoleEndsAHighlightAndOneTapEndsOneStep) {
  Begin({Row(kFirst, "HighLight", kSecond), Row(kSecond, "HighLight")});
  game->Wait(0.2);
  game->TapAt(kWidgetPlace + Vec2{101, 0});  // lit, as the frame stands out, but outside the widget
  EXPECT_TRUE(game->Sees("Guide/*/GuideFinger_DaQuan"));
  // The event alone is not enough for a highlight; it must come from a tap in the hole.
  Raise(Events::HighLightClick);  // as when a delivery arrives
  EXPECT_EQ(OnScreen(), kFirst);

  game->TapAt(kWidgetPlace);
  // The second row lights the same widget, yet this quick tap neither uses it again nor ends that
  // step.
  game->TapAt(kWidgetPlace);
  EXPECT_EQ(uses, 1);
  EXPECT_EQ(OnScreen(), kSecond);
}

TEST_F(GuideSteps, HoleAndHandFollowTheWidget) {
  Begin({Row(kFirst, "HighLightHideHand")});
  // Moved while the step is already showing, so a place read once at its start would be wrong.
  widget->SetCanvasPosition(kElsewhere);
  game->Wait(0.2);
  EXPECT_EQ(game->Look("Guide/*/Clip").rect, widget->CanvasRect());
  EXPECT_TRUE(widget->Contains(game->Look("Guide/*/Hand").rect.Center()));

  // Corners 0 to 3 are the outer edge and 4 to 7 the hole. Eight triangles, two for each side,
  // form a ring that leaves the hole uncovered.
  const Mesh& mesh = TutorialPlayer::CurrentStep()->node->Get<NoviceGuideMask>()->GetMesh();
  ASSERT_EQ(mesh.vertices.size(), 8u);
  EXPECT_THAT(mesh.indices,
              testing::ElementsAre(4, 0, 1, 4, 1, 5, 5, 1, 2, 5, 2, 6, 6, 2, 3, 6, 3, 7, 7, 3, 0, 7, 0, 4));
  // Corners 7 and 5 lie opposite each other, and the hole they span is that of the frame inside
  // Clip, which is larger than the widget.
  EXPECT_EQ((Rect{mesh.vertices[7].position, mesh.vertices[5].position}), game->Look("Guide/*/Clip/*").rect);

  game->TapAt(kWidgetPlace);
  EXPECT_FALSE(game->Sees("Guide/*/Hand"));
  EXPECT_EQ(OnScreen(), kFirst);
}

TEST_F(GuideSteps, AHighlightWithNothingToTapCompletesByItself) {
  Begin({Row(kFirst, "HighLight", 19003), Row(19003, "HighLightGoodsShelf")});  // nobody registers the second
  game->Wait(5);
  EXPECT_EQ(OnScreen(), kFirst);
  // While the widget could be tapped the step waited 5 seconds and more. Without it the step
  // completes, and so does 19003, which never had one.
  widget->SetActive(false);
  EXPECT_TRUE(game->WaitUntil([] { return OnScreen() == 0; }, 5));
}

TEST_F(GuideSteps, TheFreeHandKeepsMovingOntoItsTargetUntilTheEvent) {
  Begin({Row(kFirst, "Freedom")});
  const auto distance = [&] { return (game->Look("Guide/*/Hand").rect.Center() - kWidgetPlace).Length(); };
  ASSERT_TRUE(game->WaitUntil([&] { return distance() < 5; }, 1));
  // Having reached the target, the hand must be far from it again within a second, which shows
  // that the movement repeats.
  ASSERT_TRUE(game->WaitUntil([&] { return distance() > 60; }, 1));
  // Here the event is enough without a tap, unlike in a HighLight step.
  Raise(Events::HighLightClick);
  EXPECT_EQ(OnScreen(), 0);
}

TEST_F(GuideSteps, AHeldPauseKeepsTapsOffButNotForEver) {
  Begin({Row(kFirst, "HighLightHold")});
  game->Wait(0.2);
  game->TapAt(kWidgetPlace);
  game->Wait(1);
  // The first tap got through, but the pause after it swallows this one, so uses stays at 1.
  game->TapAt(kWidgetPlace);
  EXPECT_EQ(uses, 1);
  EXPECT_TRUE(game->WaitUntil([&] { return Input::HitTest(kWidgetPlace) == widget.Get(); }));
}

TEST_F(GuideSteps, TheFirstCallbackStaysAndRunsOnce) {
  Begin({Row(kFirst, "Talk", kSecond), Row(kSecond, "HighLight")});
  std::string calls;
  // Begin registered this id without a callback, so this one is taken. The null widget does not
  // displace the earlier one, as the tap counted in uses shows.
  Guides().RegisterGuide(kSecond, nullptr, nullptr, [&] { calls += "first"; });
  Guides().RegisterGuide(kSecond, widget.Get(), widget.Get(), [&] { calls += "second"; });
  ASSERT_TRUE(TutorialPlayer::FollowUntil(
      *game, [] { return OnScreen() == 0; }, 3));
  EXPECT_EQ(calls, "first");
  EXPECT_EQ(uses, 1);

  // Neither a step that is already completed nor an id without a row in this table brings anything
  // up.
  Guides().TriggerGuide(kSecond);
  Guides().TriggerGuide(GuideIds::kPosMachine);
  EXPECT_EQ(OnScreen(), 0);
}

TEST_F(GuideSteps, TheShopGetsAShortPlainNameThatIsSavedAtOnce) {
  Begin({Row(kFirst, "MarketName", -1)});
  EXPECT_NE(game->TextOf("Guide/*/InputField_MarketName/Text"), "");
  // Eight backspaces from the end are enough to empty the field, as a name holds at most eight
  // characters.
  const auto retype = [&](std::string_view name) {
    game->Tap("Guide/*/InputField_MarketName");
    game->Press(Key::End);
    for (int i = 0; i < 8; ++i) game->Press(Key::Backspace);
    game->Type(name);
    game->Tap("Guide/*/Button_OK");
  };

  retype("  ");
  EXPECT_TRUE(game->Sees("Guide/*/UITip"));
  game->WaitForGone("Guide/*/UITip", 1.1);
  EXPECT_EQ(OnScreen(), kFirst);

  // The tab is dropped and the first eight characters are kept, here up to the b of the closing
  // tag; then 超市 is added. The angle brackets stay as plain text.
  retype("<b>旺\t旺</b>太长了");
  EXPECT_EQ(SavedName(), "<b>旺旺</b超市");
  EXPECT_THAT(Prefs::GetString("PlayerDataCacheKey"), testing::HasSubstr(SavedName()));
  EXPECT_FALSE(Guides().IsInitialGuide);
  EXPECT_EQ(Prefs::GetInt("CurrentGuideIdKey"), GuideIds::kChain2);
}

}  // namespace
}  // namespace market
