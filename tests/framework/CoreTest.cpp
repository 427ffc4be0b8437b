/*
 * Checks the services other framework code rests on: singletons tied to one application run,
 * routines hosted by a relay, the error log, the event bus and number formatting. Singletons and
 * listeners live inside the launched application, so these tests use the fixture, and relaunching
 * shows what is reset. The formatting helpers need no application and run as plain tests over
 * tables.
 */
#include "framework/FrameworkTest.h"
#include "framework/core/MonoExtension.h"
#include "framework/core/MonoManager.h"
#include "framework/util/GameLoger.h"
#include "framework/util/Global.h"
#include "framework/util/Util.h"

namespace market {
namespace {

struct CountingManager : SingletonMono<CountingManager> {
  void Init() override { ++inits; }

  int inits = 0;
};

using SingletonTest = FrameworkTest;

TEST_F(SingletonTest, IsMadeOnceUnderTheRootAndAnewForTheNextRun) {
  CountingManager::Instance();
  EXPECT_EQ(CountingManager::Instance().inits, 1);
  EXPECT_EQ(CountingManager::Instance().node().Path(), "GameRoot/CountingManager");
  Global::Instance().m_GM = true;

  // A new run starts without the old instances, so the flag set above is back to false.
  Launch();
  EXPECT_FALSE(CountingManager::Exists());
  EXPECT_FALSE(Global::Instance().m_GM);
  // A component already placed in a scene becomes the instance. Instance() then creates nothing
  // and does not call Init, which is why inits stays 0.
  auto& carried = Stage::Root().AddChild("Scene").Add<CountingManager>();
  EXPECT_EQ(&CountingManager::Instance(), &carried);
  EXPECT_EQ(carried.inits, 0);
}

TEST_F(SingletonTest, TheRelayHostsRoutinesUntilTheyAreStopped) {
  MonoManager::Instance().StartRoutine(MonoExtension::RepeatCall(3, 1, Note("tick")));
  // The first tick comes inside StartRoutine, before a frame has run; the other two follow a
  // second apart.
  EXPECT_EQ(notes.size(), 1);
  Wait(5);
  EXPECT_EQ(Noted().size(), 3);

  MonoManager::Instance().StartRoutine(MonoExtension::DelayCall(1, Note("late")));
  MonoManager::Instance().StopAllRoutines();
  Wait(2);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(SingletonTest, TheLoggerKeepsOnlyErrors) {
  GameLoger::Instance().Init();
  Log::Warning("mild");
  Log::Error("grave");
  log.TakeErrors();
  EXPECT_THAT(GameLoger::Instance().Data().ErrorList, ElementsAre(testing::Field(&LogInfo::Condition, "grave")));
}

// Packs both arguments into one number, so raising with 1 and 2 is heard as 12. The method without
// parameters shows that a listener may ignore what is raised.
struct Ear : Owner {
  void Hear(int type, int count) { heard.push_back(type * 10 + count); }
  void Shrug() { heard.push_back(0); }

  std::vector<int> heard;
};

using EventTest = FrameworkTest;

TEST_F(EventTest, RemovingTakesOutTheLastRegistrationOfThatOwnerAndMethod) {
  EventManager& bus = EventManager::Instance();
  Ear ear, other;
  bus.AddEventListener(Events::UpdateStaffCount, &ear, &Ear::Hear);
  bus.AddEventListener(Events::UpdateStaffCount, &ear, &Ear::Shrug);
  bus.AddEventListener(Events::UpdateStaffCount, &ear, &Ear::Hear);
  bus.AddEventListener(Events::UpdateStaffCount, &other, &Ear::Hear);
  Raise(Events::UpdateStaffCount, 1, 2);
  // Leaves Hear, Shrug. The next raise therefore gives 34 and then 0; had the first registration
  // gone instead, the order would be 0, 34.
  bus.RemoveEventListener(Events::UpdateStaffCount, &ear, &Ear::Hear);
  Raise(Events::UpdateStaffCount, 3, 4);
  bus.RemoveEventListeners(&ear);
  Raise(Events::UpdateStaffCount, 5, 6);

  EXPECT_THAT(ear.heard, ElementsAre(12, 0, 12, 34, 0));
  EXPECT_THAT(other.heard, ElementsAre(12, 34, 56));
}

TEST_F(EventTest, ARaiseCallsThoseWhoListenedWhenItBeganUnlessTheyAreGone) {
  EventManager& bus = EventManager::Instance();
  auto doomed = std::make_unique<Owner>();
  Owner removed, added;
  // The listener changes the bus while it is being raised, and removes itself while still using
  // its captures. The raise works from the listeners present at its start: the removed one is
  // still called, the added one waits for the next raise, and the one whose owner was destroyed is
  // skipped. The exception is logged and does not stop the rest.
  bus.AddEventListener(Events::WaveTip, &owner, [&] {
    bus.RemoveEventListeners(&owner);
    bus.RemoveEventListeners(&removed);
    bus.AddEventListener(Events::WaveTip, &added, Note("added"));
    doomed.reset();
    throw std::runtime_error("clumsy listener");
  });
  bus.AddEventListener(Events::WaveTip, doomed.get(), Note("doomed"));
  bus.AddEventListener(Events::WaveTip, &removed, Note("removed"));

  Raise(Events::WaveTip);
  EXPECT_THAT(Noted(), ElementsAre("removed"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("clumsy listener"));
  Raise(Events::WaveTip);
  EXPECT_THAT(Noted(), ElementsAre("added"));
}

TEST_F(EventTest, MembersOfEnumerationsAreKeysOfTheirOwn) {
  EventManager::Instance().AddEventListener(Events::ad_scene_show, &owner, [&](auto text) { notes.push_back(text); });
  Raise(Events::chapter_start, 1);
  Raise(Events::ad_scene_click, "商战");
  Raise(Events::ad_scene_show, "体力");
  EXPECT_THAT(notes, ElementsAre("体力"));
}

TEST(UtilTest, ShowsNumbersWithUnitsAndWithoutTrailingZeros) {
  // The unit is chosen before rounding: 9999.999 is below 10000 and becomes "10000" without one,
  // and 99999999 becomes 9999.9999 万, shown as "10000 万". Negative numbers get no unit, -0.001
  // loses its sign, and the zero of "50" is not taken for a trailing one.
  const std::tuple<double, int, const char*> cases[] = {
      {1234.5, 2, "1234.5"},     {50, 0, "50"},        {100, 2, "100"},           {0, 2, "0"},
      {-0.001, 2, "0"},          {12000, 2, "1.2 万"}, {9999.999, 2, "10000"},    {123456.789, 2, "12.35 万"},
      {99999999, 2, "10000 万"}, {1e8, 0, "1 亿"},     {-12345.6, 2, "-12345.6"},
  };
  for (const auto& [number, decimals, text] : cases) EXPECT_EQ(Util::FormatNumber(number, decimals), text);
}

TEST(UtilTest, RoundsHalvesUpAndTruncatesNegatives) {
  // The finite rows fit adding a half and dropping the fraction: -2.7 becomes -2.2 and then -2.
  // NaN gives 0, and values beyond the range of int stop at its limit.
  const std::pair<float, int> cases[] = {{0.5f, 1}, {2.49f, 2}, {-0.5f, 0}, {-2.7f, -2}, {NAN, 0}, {1e20f, INT_MAX}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(Util::RoundToInt(value), rounded) << value;
}

TEST(UtilTest, ReadsPairsDigitsAndAngles) {
  // An item that is not a pair of numbers keeps its place as nullopt, so positions in the result
  // still match the text.
  EXPECT_THAT(Util::GetItems("1,2|3|4,x"), ElementsAre(std::pair(1, 2), std::nullopt, std::nullopt));
  EXPECT_EQ(Util::NumToHanzi(9), "九");
  // Angles run counterclockwise from 0 to 360, so a quarter turn clockwise reads as 270.
  EXPECT_FLOAT_EQ(Util::GetAngle_360({1, 0}, {0, -1}), 270);
}

}  // namespace
}  // namespace market
