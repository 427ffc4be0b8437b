/*
 * Drives a live node tree through whole frames and checks life cycles, deferred calls, layout,
 * scene changes and redraw requests. Nodes hang below Stage::Root(), and a test sets something up,
 * lets Frame() or Wait() move time on, then reads the result. Destroying a node cuts its handles
 * and callbacks at once, while OnDisable and OnDestroy follow in the next frame.
 */
#include "engine/core/Signal.h"
#include "support/EngineTest.h"

namespace market {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using NodeTest = EngineTest;

struct Diary : Component {
  explicit Diary(std::string& pages) : pages(pages) {}

  void OnCreate() override { pages += "create "; }
  void OnEnable() override { pages += "enable "; }
  void OnStart() override { pages += "start "; }
  void Update() override { pages += "update "; }
  void LateUpdate() override { pages += "late "; }
  void OnDisable() override { pages += "disable "; }
  void OnDestroy() override { pages += "destroy "; }

  std::string& pages;
};

TEST_F(NodeTest, ComponentsLiveThroughTheirLifeCycleInOrder) {
  std::string pages;
  Node& parent = Stage::Root().AddChild("Parent");
  parent.AddChild("Child").Add<Diary>(pages);
  Frame();
  EXPECT_EQ(std::exchange(pages, ""), "create enable start update late ");

  parent.SetActive(false);
  Frame();
  // Switching the parent on again does not repeat OnStart, and the inactive frame in between adds
  // no update.
  parent.SetActive(true);
  Frame();
  EXPECT_EQ(std::exchange(pages, ""), "disable enable update late ");

  parent.Destroy();
  EXPECT_EQ(pages, "");
  Frame();
  EXPECT_EQ(pages, "disable destroy ");
  EXPECT_EQ(stage.NodeCount(), 1);
}

TEST_F(NodeTest, EverythingDeferredIsDroppedFromTheMomentOfDestruction) {
  Node& node = Stage::Root().AddChild("Doomed");
  auto& owner = node.AddChild("Child").Add<Component>();
  const Weak<Component> handle = owner;
  int calls = 0;
  const auto count = [&] { ++calls; };
  Signal<> signal;
  // This slot is connected first, so the node dies in the middle of the emission, before the
  // owner's own slot gets its turn.
  signal.Connect(Stage::Root(), [&] { node.Destroy(); });
  signal.Connect(owner, count);
  owner.After(0, count);
  owner.Play(Sequence().Call(count));
  const Action guarded = owner.Guard(count);

  signal.Emit();
  guarded();
  EXPECT_FALSE(handle);
  EXPECT_EQ(Stage::Root().TryFind("Doomed"), nullptr);
  Wait(1);
  EXPECT_EQ(calls, 0);
}

TEST_F(NodeTest, AnchoredRectanglesFollowTheWindow) {
  Node& panel = Build(R"(<node anchor="fill">
    <node name="Bar" anchor="fill-top" pivot="top" margin="20 0 40 0" size="0 100" pos="0 -10">
      <node name="Icon" anchor="right" pos="-30 0" size="40" scale="2"/>
    </node></node>)");
  const Node& icon = panel.Find("Bar/Icon");
  // The canvas is 720 by 1280 with its origin in the centre. Margins of 20 and 40 leave the bar
  // 660 wide, ending at x = 320. The icon's centre lies 30 further in, at 290, and half of 40 at
  // scale 2 adds 40, which gives 330.
  EXPECT_THAT(panel.Find("Bar").Size(), IsAt(660, 100));
  EXPECT_THAT(icon.CanvasRect().max, IsAt(330, 620));

  stage.Resize({360, 800});
  EXPECT_THAT(icon.CanvasRect().max, IsAt(330, 780));
  // A window 360 wide halves the canvas, which is now 1600 high. The icon's centre (290, 740) is
  // 650 from the left and 60 from the top, hence (325, 30).
  EXPECT_THAT(stage.CanvasToWindow(icon.CanvasPosition()), IsAt(325, 30));

  stage.Resize({2000, 640});
  EXPECT_THAT(panel.Size(), IsAt(720, 1280));
  // The height now sets the scale of one half, so the canvas is 360 pixels across and its left
  // edge sits at (2000 - 360) / 2 = 820.
  EXPECT_THAT(stage.WindowToCanvas({820, 0}), IsAt(-360, 640));
}

TEST_F(NodeTest, ASceneChangeSparesOnlyWhatWasKept) {
  stage.KeepAcrossScenes(Stage::Root().AddChild("Kept"));
  const Weak<Node> old = Stage::Root().AddChild("Old");
  stage.LoadScene(*Define("Game", "<node/>"));
  EXPECT_FALSE(old);
  EXPECT_TRUE(Stage::Root().TryFind("Kept") && Stage::Root().TryFind("Game"));
}

TEST_F(NodeTest, OnlyVisibleChangesAskForANewPicture) {
  Node& panel = Build(R"(<node><node name="Child"/></node>)");
  panel.SetX(100000);
  EXPECT_TRUE(stage.TakeChanged());
  // Out of view, neither a turned child nor a position set to the same value counts as a change.
  panel.Find("Child").SetRotation(10);
  panel.SetX(100000);
  EXPECT_FALSE(stage.TakeChanged());
  panel.SetX(0);
  EXPECT_TRUE(stage.TakeChanged());
}

TEST_F(NodeTest, AMissingPathNamesTheTemplateAndTheFrameGoesOn) {
  auto& view = Build("<node/>").Add<Component>();
  bool wentOn = false;
  view.After(0, [&] { view.Find("Content/Nothing"); });
  view.After(0, [&] { wentOn = true; });
  Frame();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("Prefabs/Test"), HasSubstr("Content/Nothing"))));
  EXPECT_TRUE(wentOn);
}

}  // namespace
}  // namespace market
