/*
 * Follows panels through loading, showing, parking, closing and failing, and checks the order in
 * which their hooks and the callers' callbacks run. A probe panel writes its hooks into the same
 * list of notes that the callbacks use, so one comparison covers both. The first show loads a
 * template and finishes in a later frame, whereas a parked panel is shown within the call. Hiding
 * either parks the panel far off screen or destroys it. The last tests cover warnings, toasts and
 * click effects built on the same manager.
 */
#include "engine/text/Text.h"
#include "framework/FrameworkTest.h"
#include "framework/audio/MusicManager.h"
#include "framework/ui/panels/Panel_ClickEffect.h"
#include "framework/ui/panels/Panel_Warning.h"

namespace market {
namespace {

// Notes what happens to it.
class Panel_Probe : public UIDialog {
 public:
  // Static because the UI manager creates the panel itself and hands it nothing; the fixture's
  // constructor points it at the notes of the running test.
  static inline std::vector<std::string>* notes;

  void InitUI() override {
    notes->push_back("init");
    Bind("Content/Button", [] { notes->push_back("tap"); });
  }
  void OnShow() override {
    notes->push_back("show");
    UIDialog::OnShow();
    // Called on every show, so the base class has to drop the registration again on hiding, or the
    // event would be heard twice after a second show.
    ListenWhileShown(Events::WaveTip, [] { notes->push_back("heard"); });
  }
  void OnHide(Action callback) override {
    notes->push_back("hide");
    UIDialog::OnHide(std::move(callback));
  }
};

struct Panel_Broken : UIBasePanel {
  void InitUI() override { Find("Nothing"); }
};

struct Panel_Stubborn : UIBasePanel {
  // Throws before using the callback, so the manager cannot rely on the panel to report that it is
  // hidden.
  void OnHide(Action) override { Find("Nothing"); }
};

struct Panel_Absent : UIBasePanel {};

class PanelTest : public FrameworkTest {
 protected:
  // The templates are added before SetUp launches the application. Panel_Absent gets none, so
  // loading it fails.
  PanelTest() {
    Panel_Probe::notes = &notes;
    package.Put("Prefabs/UI/Panel_Probe", AssetKind::Template,
                R"(<node><node name="Content"><button name="Button" size="400"/></node></node>)");
    package.Put("Prefabs/UI/Panel_Broken", AssetKind::Template, "<node/>");
    package.Put("Prefabs/UI/Panel_Stubborn", AssetKind::Template, "<node/>");
  }

  void Show(const std::string& note = "callback") {
    // Looks the panel up during the callback, which records whether the manager already knows it
    // at that moment.
    UI().ShowPanel<Panel_Probe>([=, this](Panel_Probe&) { notes.push_back(Probe() ? note : note + " unregistered"); });
  }
  void ShowAndSettle() {
    Show();
    Wait(0.5);
    notes.clear();
  }
  static Panel_Probe* Probe() { return UI().GetPanel<Panel_Probe>(); }
  static int PanelCount() { return UI().GetCurGroup(E_UI_Layer::Bot).ChildCount(); }
};

TEST_F(PanelTest, TheCallbackComesBeforeAFirstShowAndAfterALaterOne) {
  Show();
  EXPECT_THAT(notes, IsEmpty());
  Frame();
  EXPECT_THAT(Noted(), ElementsAre("init", "callback unregistered", "show"));
  EXPECT_EQ(Probe()->node().Size(), Stage::kDesignSize);

  // The position is read inside the callback: it is still 0 there, so the callback comes before
  // the panel is moved to 100000.
  UI().HidePanel<Panel_Probe>(false, [&] { notes.push_back(Format("hidden at {0}", Probe()->node().Position().x)); });
  Wait(0.2);
  EXPECT_THAT(Noted(), ElementsAre("hide", "hidden at 0"));
  EXPECT_THAT(Probe()->node().Position(), IsAt(100000, 0));

  Show();
  EXPECT_THAT(Noted(), ElementsAre("show", "callback"));
  EXPECT_THAT(Probe()->node().Position(), IsAt(0, 0));
}

TEST_F(PanelTest, AShowDuringTheLoadWaitsForItAndADeadOwnerIsSkipped) {
  Show("first");
  {
    Owner gone;
    UI().ShowPanel<Panel_Probe>(gone, [&](Panel_Probe&) { notes.push_back("ghost"); });
  }
  Show("third");
  Frame();
  // Three requests show the panel three times but build it once. The one whose owner died still
  // shows it and loses only its callback. The first callback runs before the panel is registered,
  // the third after its show.
  EXPECT_THAT(notes, ElementsAre("init", "first unregistered", "show", "show", "show", "third"));
  EXPECT_EQ(PanelCount(), 1);
}

TEST_F(PanelTest, AClosingPanelTakesNoTapsNorASecondHideAndAShowWaitsForAFreshOne) {
  ShowAndSettle();
  // A weak reference, so that the test can see the old panel die while a new one of the same type
  // takes its place.
  const Weak<Panel_Probe> closing = Probe();
  UI().HidePanel(*closing, true, Note("closed"));
  UI().HidePanel<Panel_Probe>(true, Note("closed twice"));
  Tap(closing->node());
  // Asked for while the old panel is closing, so it must not revive that one: "init" comes again,
  // after "closed".
  Show();
  Wait(0.5);
  EXPECT_THAT(Noted(), ElementsAre("hide", "closed", "init", "callback unregistered", "show"));
  EXPECT_FALSE(closing);
  EXPECT_EQ(PanelCount(), 1);

  Tap(Probe()->node());
  EXPECT_THAT(notes, ElementsAre("tap"));
}

TEST_F(PanelTest, AShowWhileItIsBeingParkedLeavesItOnScreen) {
  ShowAndSettle();
  UI().HidePanel<Panel_Probe>(false, Note("hidden"));
  Frame();
  Show();
  Wait(0.5);
  // Showing cuts the parking short: the hide callback still runs, just before that of the show,
  // and the content returns to full scale.
  EXPECT_THAT(notes, ElementsAre("hide", "show", "hidden", "callback"));
  EXPECT_THAT(Probe()->node().Position(), IsAt(0, 0));
  EXPECT_THAT(Probe()->Find("Content").Scale(), IsAt(1, 1));
}

TEST_F(PanelTest, APanelThatClosesInItsFirstCallbackLeavesNothingBehind) {
  // The first callback comes before registration, so closing there logs that the panel is unknown.
  // The manager must still remove the node and accept a later show.
  UI().ShowPanel<Panel_Probe>([](Panel_Probe& panel) { panel.Close(); });
  Wait(0.5);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("panelDic中不包含：Panel_Probe"));
  EXPECT_EQ(PanelCount(), 0);
  ShowAndSettle();
  EXPECT_TRUE(Probe());
}

TEST_F(PanelTest, ListensOnceWhileShownAndLeavesNoListeners) {
  // Counted before the panel exists, so the final comparison catches registrations that outlive
  // it.
  const int listeners = ListenerCensus::Count();
  ShowAndSettle();
  ShowAndSettle();
  Raise(Events::WaveTip);
  Probe()->Park();
  Raise(Events::WaveTip);
  EXPECT_THAT(notes, ElementsAre("heard", "hide"));
  Probe()->Close();
  Wait(0.5);
  EXPECT_EQ(ListenerCensus::Count(), listeners);
}

TEST_F(PanelTest, APanelThatCannotBeBuiltIsLoggedAndCanBeAskedForAgain) {
  // The second pass must give the same errors as the first; a load still marked as pending would
  // swallow the new request.
  for (int attempt = 0; attempt < 2; ++attempt) {
    UI().ShowPanel<Panel_Absent>([&](Panel_Absent&) { notes.push_back("absent"); });
    UI().ShowPanel<Panel_Broken>([&](Panel_Broken&) { notes.push_back("broken"); });
    // The panel is still loading and not registered, so this logs at once, ahead of the load
    // failure, and drops its callback.
    UI().HidePanel<Panel_Absent>(true, Note("hidden"));
    Frame();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("panelDic中不包含：Panel_Absent", "Failed to load asset:Panel_Absent",
                                              HasSubstr("Nothing")));
  }
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_EQ(PanelCount(), 0);
}

TEST_F(PanelTest, APanelThatFailsToHideGoesAllTheSame) {
  UI().ShowPanel<Panel_Stubborn>();
  Frame();
  UI().HidePanel<Panel_Stubborn>(true, Note("hidden"));
  Frame();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Nothing")));
  EXPECT_THAT(notes, ElementsAre("hidden"));
  EXPECT_EQ(PanelCount(), 0);
}

TEST_F(PanelTest, TheLockedBottomLayerLeavesAWarningTappable) {
  ShowAndSettle();
  UI().SetRaycaster(false);
  // Must leave no note: a "tap" from the locked layer would show up beside the first answer below.
  Tap(Probe()->node());

  const std::tuple<const char*, bool, const char*> cases[] = {
      {"Button_Confirm", false, "yes"}, {"Button_Cancle", true, "no"}, {"Button_Close", false, "no"}};
  for (const auto& [button, cancel, answer] : cases) {
    UI().ShowWarning("网络链接失败", cancel, Note("yes"), Note("no"));
    Wait(0.5);
    const Node& content = UI().GetPanel<Panel_Warning>()->Find("Content");
    // With a cancel button the confirm button moves aside to x 150; alone it stands in the middle.
    // Closing the warning counts as "no".
    EXPECT_THAT(content.Find("Button_Confirm").Position(), IsAt(cancel ? 150 : 0, -144));
    EXPECT_EQ(content.Find("Button_Cancle").Active(), cancel);
    Tap(content.Find(button));
    EXPECT_EQ(MusicManager::Instance().PlayingSounds().size(), 1);
    Wait(0.5);
    EXPECT_THAT(Noted(), ElementsAre(answer));
    EXPECT_FALSE(UI().GetPanel<Panel_Warning>());
  }
}

TEST_F(PanelTest, ToastsStackLeaveInTurnAndComeBackOpaque) {
  const Node& layer = UI().GetCurGroup(E_UI_Layer::System);
  // The toasts start at 0, 0.3 and 0.6 seconds. At 1.9 all three are up, with the oldest two
  // heights above the newest. At 2.3 the first is gone while the second, aged 2.0, remains, and by
  // 2.9 the layer is empty.
  for (const char* text : {"一", "二", "三"}) {
    UI().ShowTip(text);
    Wait(0.3);
  }
  Wait(1);
  const float height = layer.Child(0).Size().y;
  for (int i = 0; i < 3; ++i) EXPECT_THAT(layer.Child(i).Position(), IsAt(0, height * (2 - i)));
  Wait(0.4);
  EXPECT_EQ(layer.ChildCount(), 2);
  Wait(0.6);
  EXPECT_EQ(layer.ChildCount(), 0);

  const int nodes = Stage::Get().NodeCount();
  for (int i = 0; i < 12; ++i) UI().ShowTip("金币不足");
  // Twelve more toasts must get by without new nodes. Those used before have faded out, so their
  // alpha has to be set back to 1.
  EXPECT_EQ(Stage::Get().NodeCount(), nodes);
  for (const Graphic* part : layer.GetAllBelow<Graphic>()) EXPECT_EQ(part->GetColor().a, 1);
}

TEST_F(PanelTest, ClickEffectsPlayWherePressedAndAreReused) {
  ASSERT_TRUE(UI().ShowPanelNamed("Panel_ClickEffect"));
  Frame();
  const Node& panel = UI().GetPanel<Panel_ClickEffect>()->node();
  for (const float x : {-100.0f, 200.0f}) {
    Press({x, 50});
    Release({x, 50});
    // The same count on the second press means that the effect was reused, not added. It stops the
    // test on failure because Child(1) is read next.
    ASSERT_EQ(panel.ChildCount(), 2);
    EXPECT_TRUE(panel.Child(1).Active());
    EXPECT_THAT(panel.Child(1).CanvasPosition(), IsAt(x, 50));
    Wait(1);
  }
}

}  // namespace
}  // namespace market
