/*
 * Runs the object pools, timers, ray caster, pointer listeners and following camera inside a live
 * scene. Nodes come from markup, time passes through Wait or Frame, and pointer input goes through
 * Input. Results are read back as counters, node state or lines that callbacks append to the
 * fixture's notes. The pool and timer managers are reached through Instance, so names and flags
 * given to them identify the entries.
 */
#include "framework/FrameworkTest.h"
#include "framework/input/EventTriggerListener.h"
#include "framework/input/RayCasterInput.h"
#include "framework/pool/EffectPool.h"
#include "framework/pool/PoolManager.h"
#include "framework/scene/AnimLifecycleEvent.h"
#include "framework/timer/TimerManager.h"

namespace market {
namespace {

using PoolTest = FrameworkTest;

TEST_F(PoolTest, AnEmptyPoolRefillsOverFramesAndGrowsInsteadOfDestroying) {
  PoolManager& pools = PoolManager::Instance();
  const auto make = [](Node& parent) -> Node& { return parent.AddChild("New"); };
  Pool& pool = pools.CreatPool("Coin", make, 10);
  // A name that exists gives back its pool, and the new size of 99 is ignored: the refill below
  // still adds 10.
  EXPECT_EQ(&pools.CreatPool("Coin", make, 99), &pool);

  Node* coin = pools.GetObj("Coin");
  EXPECT_EQ(coin->Path(), "Coin");
  // Taking from the empty pool leaves one idle copy at once. The configured 10 follow over later
  // frames, which gives 11.
  EXPECT_EQ(pool.IdleCount(), 1);
  Wait(1);
  EXPECT_EQ(pool.IdleCount(), 11);

  // A push under an unknown name logs an error and leaves the coin active, so it can still go back
  // to its own pool.
  pools.PushObj("Note", coin);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("没有该对象池：Note,")));
  EXPECT_TRUE(coin->Active());
  pools.PushObj("Coin", coin);
  // Pushing a coin that is already idle changes nothing: 11 + 1 is 12, not 13, and the capacity
  // has grown from 10 to match.
  pools.PushObj("Coin", coin);
  EXPECT_EQ(pool.IdleCount(), 12);
  EXPECT_EQ(pool.Capacity(), 12);

  // The weak reference turns empty when the node dies, which shows that destroying a pool takes
  // its idle nodes along.
  const Weak<Node> idle = coin;
  pools.DestroyPool(&pool);
  EXPECT_FALSE(idle);
}

TEST_F(PoolTest, AnEffectIsIdleAgainWhenItsClipEndsOrItsParentIsHidden) {
  Node& parent = Build(R"(<node><node name="Spark"><AnimLifecycleEvent/>
    <Animator><clip name="Fly" length="0.5" end="AnimOverHideSelf"/></Animator>
  </node></node>)");
  EffectPool sparks(parent.Find("Spark"));
  auto& first = sparks.Take<AnimLifecycleEvent>();
  // The callback replays the clip whose end event hides the node, so the copy must stay in use. It
  // runs from 0 to 0.5 and again to about 1.0, while the second copy goes idle at 0.5. Hence one
  // is active at 0.7 and the encore is over by 1.2.
  first.Play("Fly", [&] { first.Play("Fly", Note("encore over")); });
  sparks.Take<AnimLifecycleEvent>().Play("Fly");
  Wait(0.7);
  EXPECT_EQ(sparks.ActiveCount(), 1);
  Wait(0.5);
  EXPECT_THAT(notes, ElementsAre("encore over"));

  EXPECT_EQ(&sparks.Take<AnimLifecycleEvent>(), &first);
  // Hiding the parent makes its copies idle for good; showing it again does not revive the effect.
  parent.SetActive(false);
  parent.SetActive(true);
  EXPECT_EQ(sparks.ActiveCount(), 0);
}

TEST_F(PoolTest, AShrunkEffectPoolKeepsWhatIsInUseAndTheOldestIdleCopies) {
  Node& parent = Build(R"(<node><node name="Spark"/></node>)");
  EffectPool sparks(parent.Find("Spark"));
  std::vector<Weak<Node>> copies;
  for (int i = 0; i < 5; ++i) copies.emplace_back(&sparks.TakeNode());
  // Copies 1 and 3 stay in use. Shrinking to 3 therefore leaves room for one idle copy, the
  // oldest, and destroys 2 and 4.
  for (const int idle : {0, 2, 4}) copies[idle]->SetActive(false);

  sparks.Shrink(3);
  EXPECT_TRUE(copies[0] && copies[1] && copies[3]);
  EXPECT_FALSE(copies[2] || copies[4]);
  EXPECT_EQ(&sparks.TakeNode(), copies[0].Get());
  EXPECT_EQ(sparks.ActiveCount(), 3);

  sparks.ReleaseAll();
  sparks.Shrink(0);
  // The remaining child is the Spark template, which Shrink(0) does not touch.
  EXPECT_EQ(parent.ChildCount(), 1);
  EXPECT_FALSE(copies[0] || copies[1] || copies[3]);
}

using TimerTest = FrameworkTest;

TEST_F(TimerTest, RunsToExactlyItsEndOnceAndKeepsItsFlag) {
  TimerManager& timers = TimerManager::Instance();
  float reached = 0;
  const TimerPtr egg = timers.CreateTimer("egg", 1, true);
  egg->OnProgress([&](float current, float) { reached = current; }).OnComplete(Note("ring"));
  // A flag that is in use yields a null timer instead of a second one.
  EXPECT_FALSE(timers.CreateTimer("egg", 5, true));
  Wait(0.5);
  egg->Pause();
  Wait(1);
  EXPECT_NEAR(reached, 0.5f, 0.02f);
  egg->Play(false);
  Wait(3);
  // The last progress report is exactly the duration, although frames rarely land on it, and the
  // time spent paused does not count.
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(egg->Current(), 0);
  EXPECT_THAT(notes, ElementsAre("ring"));
}

TEST_F(TimerTest, MayCloseItselfAndAtMostTenAreKeptSpare) {
  TimerManager& timers = TimerManager::Instance();
  for (int i = 0; i < 12; ++i) {
    const std::string flag = std::to_string(i);
    // The flag is captured by value because the string ends with its loop pass, long before the
    // timer fires. Of the 12 timers that dispose of themselves here, 10 stay spare.
    timers.CreateTimer(flag, 0.1f, true)->OnComplete([&timers, flag] { timers.DisposeTimer(flag); });
  }
  Wait(1);
  EXPECT_FALSE(timers.GetTimer("11"));
  EXPECT_EQ(timers.SpareCount(), 10);
}

using PointerToolsTest = FrameworkTest;

TEST_F(PointerToolsTest, AHeldRayEntersTheNextColliderBeforeItLeavesTheLast) {
  Build(R"(<node>
    <node name="A" pos="-100 0" size="100"><Collider2D layer="3"/></node>
    <node name="B" pos="100 0" size="100"><Collider2D layer="3"/></node>
    <node name="OtherLayer" size="600"><Collider2D layer="4"/></node>
  </node>)");
  RayCasterInput ray;
  ray.Init(UI().GetUICamera(), 3);
  ray.OnRayEnter.Connect(owner, [&](Node& node) { notes.push_back("enter " + node.Name()); });
  ray.OnRayExit.Connect(owner, [&](Node& node) { notes.push_back("exit " + node.Name()); });
  ray.OnRayClick.Connect(owner, [&](Node& node) { notes.push_back("click " + node.Name()); });
  // Sends one pointer event, casts the ray and then lets a frame pass. A spans -150 to -50 and B
  // spans 50 to 150, while OtherLayer covers both on a layer the caster was not given.
  const auto step = [&](void (Input::*event)(Vec2), float x) {
    (Input::Get().*event)({x, 0});
    ray.CastMouseRay2D();
    Frame();
  };

  step(&Input::PointerDown, -100);
  step(&Input::PointerMove, 100);
  step(&Input::PointerUp, 100);
  // There is no click here, since the press began on A and the release came over B. The next press
  // and release both fall on B.
  EXPECT_THAT(Noted(), ElementsAre("enter A", "enter B", "exit A", "exit B"));
  step(&Input::PointerDown, 100);
  step(&Input::PointerUp, 100);
  EXPECT_THAT(Noted(), ElementsAre("enter B", "click B", "exit B"));
}

TEST_F(PointerToolsTest, APassTellsWhatLiesBeneathAndAListenerReportsDrags) {
  Node& scene =
      Build(R"(<node><node name="Below" size="100"/><node name="Above" size="600"><EventPass/></node></node>)");
  auto& below = EventTriggerListener::Get(scene.Find("Below"));
  below.onEnter = [&](Node&) { notes.push_back("enter"); };
  below.onExit = [&](Node&) { notes.push_back("exit"); };
  EventTriggerListener::Get(scene.Find("Above")).onDrag = [&](Node&, Vec2 by) { notes.push_back(Format("{0}", by.x)); };

  Press({0, 0});
  // Moving to 200 leaves Below, which ends at 50, but stays on Above, which reaches 300 and
  // reports the drag.
  Input::Get().PointerMove({200, 0});
  Release({200, 0});
  EXPECT_THAT(notes, ElementsAre("enter", "exit", "200"));
}

TEST_F(PointerToolsTest, AFollowingCameraClosesATwentiethOfTheGapEachFrame) {
  const Node& camera = Build(R"(<node>
    <node name="Target" pos="50 12800"/><node name="Eye" pos="9 0"><CameraFollow target="../Target" move="lerp"/></node>
  </node>)")
                           .Find("Eye");
  Frame();
  // A twentieth of 12800 is 640, which reads as 5 world units at 128 to the unit. The x ends at 0,
  // neither the eye's 9 nor the target's 50.
  EXPECT_THAT(WorldPosition(camera), IsAt(0, 5));
}

}  // namespace
}  // namespace market
