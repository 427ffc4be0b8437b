/*
 * Runs tweens, sequences, timed calls, coroutines and animation clips and checks where nodes stand
 * and what was noted at chosen times. Callbacks append to a shared string, so its text proves both
 * the order and the number of calls. Time moves on through Wait and Frame.
 */
#include "engine/motion/Animator.h"
#include "support/EngineTest.h"

namespace market {
namespace {

class MotionTest : public EngineTest {
 protected:
  Action Note(const char* word) {
    return [this, word] { notes += word; };
  }

  Routine Inner() {
    notes += "b";
    co_await Seconds(0.5f);
    notes += "c";
  }

  Routine Outer() {
    notes += "a";
    co_await Inner();
    co_await Until([this] { return !node.Active(); });
    notes += "d";
    co_await NextFrame();
    throw std::runtime_error("broken");
  }

  Node& node = Stage::Root().AddChild("Mover");
  Component& owner = node.Add<Component>();
  std::string notes;
};

TEST_F(MotionTest, ASequenceTakesEachStartValueWhenItsTimeComes) {
  // The second move has to start from 100, where the first one ends. If it took its start when the
  // sequence was built, it would run from 0 to 0 and be at 0, not 25, after 1.5 seconds.
  const Job job = owner.Play(Sequence()
                                 .Append(MoveXTo(node, 100, 1).Eased(Ease::Linear))
                                 .Join(FadeTo(node, 0, 0.5f).Then(Note("faded ")))
                                 .Call(Note("turn "))
                                 .Append(MoveXTo(node, 0, 1))
                                 .CallAt(0.25f, Note("early "))
                                 .Then(Note("done")));
  Wait(0.5);
  EXPECT_THAT(node.Position(), IsAt(50, 0));
  Wait(1);
  EXPECT_THAT(node.Position(), IsAt(25, 0));  // the default ease is three quarters there at half time
  Wait(0.5);
  EXPECT_EQ(node.Position().x, 0);
  EXPECT_EQ(notes, "early faded turn done");
  EXPECT_FALSE(job.Running());
}

TEST_F(MotionTest, FinishRunsWhatIsLeftOnceAndStopRunsNothing) {
  const auto play = [&](float x) {
    return owner.Play(Sequence().Append(MoveXTo(node, x, 1)).Call(Note("a")).Then(Note("b")));
  };
  Job finished = play(10);
  finished.Finish();
  finished.Finish();
  play(99).Stop();

  Job stopsItself;
  stopsItself = owner.Play(Sequence().Call([&] { stopsItself.Stop(); }).Call(Note("never")));
  Wait(2);
  EXPECT_EQ(node.Position().x, 10);
  EXPECT_EQ(notes, "ab");
}

TEST_F(MotionTest, LoopsRepeatAndYoyoComesBack) {
  // Half a second there and half back after a wait of 0.25: at 100 after 0.75 seconds, back at 0
  // after 1.25.
  owner.Play(MoveXTo(node, 100, 0.5f).Yoyo(2).Delayed(0.25f));
  owner.Play(Sequence().Wait(0.4f).Call(Note("x")).Loops(Tween::kForever));
  Wait(0.75);
  EXPECT_THAT(node.Position(), IsAt(100, 0));
  Wait(1);
  EXPECT_THAT(node.Position(), IsAt(0, 0));
  // Calls at 0.4, 0.8, 1.2 and 1.6 fit into 1.75 seconds.
  EXPECT_EQ(notes, "xxxx");
}

TEST_F(MotionTest, CallsComeOnTimeEvenWhileTheNodeIsInactive) {
  node.SetActive(false);
  owner.After(1, Note("!"));
  owner.Every(0.1f, 0.4f, Note("."));
  Wait(1 - 1.0 / 60);
  // Dots at 0.1, 0.5 and 0.9; the next is due at 1.3.
  EXPECT_EQ(notes, "...");
  Frame();
  EXPECT_EQ(notes, "...!");
}

TEST_F(MotionTest, RoutinesNestWaitAndFailQuietly) {
  const Job job = owner.Start(Outer());
  // Start runs the routine up to its first wait, inside Inner, before any time passes.
  EXPECT_EQ(notes, "ab");
  Wait(2);
  EXPECT_EQ(notes, "abc");
  node.SetActive(false);
  Wait(1);
  EXPECT_EQ(notes, "abcd");
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("broken"));
  EXPECT_FALSE(job.Running());
}

TEST_F(MotionTest, ClipsPoseRaiseEventsAndHandOver) {
  Node& figure = Build(R"(<node><node name="Body" pos="0 10"/><Animator play="Enter">
    <clip name="Enter" end="In " next="Idle">
      <track property="x" keys="0: -100, 1: 0 Linear"/><event at="0.5" name="Half "/>
    </clip>
    <clip name="Idle" loop="true" end="Lap "><track node="Body" property="dy" keys="0: 0, 0.5: 4, 1: 0"/></clip>
  </Animator></node>)");
  figure.Get<Animator>()->EventReached.Connect(owner, [&](const std::string& name) { notes += name; });
  EXPECT_THAT(figure.Position(), IsAt(-100, 0));
  Wait(0.75);
  EXPECT_THAT(figure.Position(), IsAt(-25, 0));
  Wait(2.75);
  // Enter takes one of the 3.5 seconds, which leaves Idle two and a half laps: dy is 4, added to
  // the 10 of the node itself.
  EXPECT_THAT(figure.Find("Body").Position(), IsAt(0, 14));
  EXPECT_EQ(notes, "Half In Lap Lap ");
}

}  // namespace
}  // namespace market
