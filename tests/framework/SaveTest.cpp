/*
 * Checks that data survives a restart and that damaged data does not block one. Ordered
 * dictionaries and lists are written as JSON into the preferences, which a relaunch on the same
 * data folder reads back. The save event is what makes listeners write: it is raised on a timer,
 * on losing focus, on request and at the end of a run. The simulated clock makes those moments
 * exact.
 */
#include "framework/FrameworkTest.h"
#include "framework/collections/SerializationDictionary.h"
#include "framework/save/GameSaveManager.h"
#include "framework/save/PlayerPrefsEx.h"
#include "framework/save/SavedRecords.h"
#include "framework/save/UUIDTool.h"

namespace market {
namespace {

using Counters = SerializationDictionary<int, int>;

TEST(DictionaryTest, KeepsItsOrderThroughChangesAndRemovals) {
  SDictionary<int, std::string> words;
  for (const int key : {3, 1, 2}) words.Add(key, std::to_string(key));
  words[1] = "one";
  EXPECT_THROW(words.Add(2, "again"), std::invalid_argument);
  EXPECT_THAT(words.Values(), ElementsAre("3", "one", "2"));

  EXPECT_TRUE(words.Remove(3));
  EXPECT_FALSE(words.Remove(3));
  // A key added after its removal goes to the end, giving 1, 2, 3, and the entries that moved up
  // must still be found by key.
  words[3] = "back";
  EXPECT_THAT(words.Keys(), ElementsAre(1, 2, 3));
  EXPECT_EQ(words.At(2), "2");
  EXPECT_EQ(words.TryGetValue(4), nullptr);
}

TEST(DictionaryTest, ReadsWhateverPairsTheSavedListsHold) {
  // Pairs are read up to the shorter list, so the surplus key 3 is dropped. A repeated key stays
  // once with its last value, and a missing list gives an empty dictionary.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"keys":[2,1],"values":[3,0]})", R"({"keys":[2,1],"values":[3,0]})"},
      {R"({"keys":[1,2,3],"values":[7,8]})", R"({"keys":[1,2],"values":[7,8]})"},
      {R"({"keys":[5,5],"values":[1,2]})", R"({"keys":[5],"values":[2]})"},
      {R"({"values":[1]})", R"({"keys":[],"values":[]})"},
  };
  for (const auto& [saved, rewritten] : cases) EXPECT_EQ(ToJson(FromJson<Counters>(saved).value()), rewritten);
}

using SaveTest = FrameworkTest;

TEST_F(SaveTest, AutosavesEveryFifteenSecondsAndEventsDoNotMoveTheSchedule) {
  std::vector<long> seconds;
  GameSaveManager::Instance().GameSaveEvent.Connect(owner, [&] { seconds.push_back(std::lround(Clock::Now())); });
  // The timer saves at 15. Losing focus saves at 20, regaining it does not, and the explicit call
  // saves at 22. The timer still fires at 30 and 45, counted from the start, and ending the
  // application saves at 48.
  Wait(20);
  app->SetFocus(false);
  app->SetFocus(true);
  Wait(2);
  GameSaveManager::Instance().SaveGames();
  Wait(26);
  app.reset();
  EXPECT_THAT(seconds, ElementsAre(15, 20, 22, 30, 45, 48));
}

TEST_F(SaveTest, AShortRunIsSavedWhenItEnds) {
  // The listener belongs to a component in the stage, so the final save has to be raised before
  // the tree is torn down.
  auto& manager = Stage::Root().AddChild("Manager").Add<Component>();
  GameSaveManager::Instance().GameSaveEvent.Connect(manager, [] { SaveList("List", std::vector{4, 2}); });
  Launch();
  EXPECT_EQ(Prefs::GetString("List"), R"({"list":[4,2]})");
  EXPECT_THAT(LoadList<int>("List").value(), ElementsAre(4, 2));
}

TEST_F(SaveTest, ADamagedRecordIsSetAsideAndAnAbsentOneIsNoError) {
  EXPECT_FALSE(LoadRecord<Counters>("Absent"));
  // Broken syntax, a wrong type for a field and an array in place of an object are treated alike.
  for (const char* text : {R"({"keys":[1,)", R"({"keys":"many"})", "[]"}) {
    Prefs::SetString("Tasks", text);
    EXPECT_FALSE(LoadRecord<Counters>("Tasks"));
    EXPECT_FALSE(Prefs::Has("Tasks")) << "the next start would report it again";
    // Saving a fresh record afterwards must leave the copy that was set aside untouched.
    SaveRecord("Tasks", Counters());
    EXPECT_EQ(Prefs::GetString("Tasks.damaged"), text);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Tasks.damaged")));
  }
}

TEST_F(SaveTest, BoolsDatesAndTheIdentifierReadBack) {
  Prefs::SetInt("Two", 2);
  Prefs::SetInt("Zero", 0);
  EXPECT_TRUE(PlayerPrefsEx::GetBool("Two"));
  // A stored zero wins over the default of true, which applies only to an absent key.
  EXPECT_FALSE(PlayerPrefsEx::GetBool("Zero", true));
  EXPECT_TRUE(PlayerPrefsEx::GetBool("Absent", true));

  PlayerPrefsEx::SetDate("Then", DateTime::Now());
  // No frame runs between the two calls, so the simulated time stands still and they can be
  // compared exactly.
  EXPECT_EQ(PlayerPrefsEx::GetDate("Then"), DateTime::Now());
  Prefs::SetString("Then", "the other day");
  EXPECT_EQ(PlayerPrefsEx::GetDate("Then"), DateTime::Min());
  // Times before this floor are raised to it, so a date in 1969 reads back as 1980.
  EXPECT_EQ(DateTimeData(DateTime::FromLocal({1969, 12, 31, 23, 59, 59})).Time().ToString(), "1980-01-01 08:00:00");

  const std::string id = UUIDTool::GetUniqueID();
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  // A second call must return the same identifier instead of making a new one.
  EXPECT_EQ(UUIDTool::GetUniqueID(), id);
}

}  // namespace
}  // namespace market
