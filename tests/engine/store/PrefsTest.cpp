/*
 * Checks that stored preferences survive relaunches, kills, a full disk and damaged files. Setters
 * change the values in memory, Flush() asks for them to be saved, and Commit() at the end of the
 * frame does the writing and tells whether it worked. Closing the store also saves. The fixture
 * imitates a relaunch by replacing its one Prefs object, and a kill by going back to the files as
 * they were before closing.
 */
#include "engine/store/Prefs.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>

#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace market {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// While this exists no file can be written to.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_before);
    // The hard limit stays as it was, because an ordinary process that lowers it cannot raise it
    // again.
    const rlimit none{0, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  rlimit _before{};
  // By default this signal ends the process. The initializer runs before the constructor's body,
  // so the signal is already ignored when the limit drops, and a write merely fails.
  void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class PrefsTest : public testing::Test {
 protected:
  void Launch() {
    // The old store has to let go of the folder first, since a folder in use is refused.
    prefs.reset();
    prefs.emplace(folder / "data");
  }

  bool FlushAndEndFrame() {
    Prefs::Flush();
    return prefs->Commit();
  }

  // Relaunches on the files as they stand, as if the game had been killed.
  void Kill() {
    // The copy must be taken while the store is still open. What closing then writes goes into the
    // original folder, which is thrown away.
    std::filesystem::copy(folder / "data", folder / "copy");
    prefs.reset();
    std::filesystem::remove_all(folder / "data");
    std::filesystem::rename(folder / "copy", folder / "data");
    Launch();
  }

  LogCapture log;
  TempFolder folder;
  // Declared after the folder, so the store closes before the folder goes.
  std::optional<Prefs> prefs{folder / "data"};
};

TEST_F(PrefsTest, ValuesKeepTheirKindAcrossARelaunch) {
  // "42" must stay a text and 1.0 a float, and the last pair holds quotes, a line break and
  // Chinese characters that a carelessly built SQL statement would trip over.
  const Prefs::Values values = {{"int", -7},      {"float", 0.1f}, {"whole", 1.0f},
                                {"digits", "42"}, {"empty", ""},   {"'); --", "旬旬旺\n'"}};
  for (const auto& [key, value] : values) Prefs::Set(key, value);
  Launch();

  EXPECT_EQ(Prefs::All(), values);
  EXPECT_EQ(Prefs::GetFloat("float"), 0.1f);
  EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
  EXPECT_EQ(Prefs::GetString("absent", "fallback"), "fallback");
}

TEST_F(PrefsTest, DeletionsLast) {
  for (const char* key : {"a", "b", "c"}) Prefs::SetInt(key, 1);
  Launch();
  Prefs::Delete("b");
  Launch();
  EXPECT_EQ(Prefs::All(), (Prefs::Values{{"a", 1}, {"c", 1}}));

  Prefs::DeleteAll();
  // The value equals the one just deleted, so it must be stored anew and not skipped as unchanged.
  Prefs::SetInt("c", 1);
  Launch();
  EXPECT_EQ(Prefs::All(), (Prefs::Values{{"c", 1}}));
}

TEST_F(PrefsTest, AKillLeavesTheEndOfTheLastFlushedFrame) {
  Prefs::SetInt("money", 1);
  Prefs::Flush();
  // Set after Flush() but in the same frame, so the commit includes it.
  Prefs::SetInt("stock", 1);
  prefs->Commit();

  Prefs::SetInt("money", 2);
  // No Flush() came before this commit, and none of the later changes is committed before the
  // kill, so the files still hold the first frame.
  prefs->Commit();
  Prefs::SetInt("stock", 2);
  Prefs::Flush();
  Kill();

  EXPECT_EQ(Prefs::All(), (Prefs::Values{{"money", 1}, {"stock", 1}}));
}

TEST_F(PrefsTest, AFullDiskIsReportedAndTheNextFlushMakesUpForIt) {
  Prefs::SetInt("money", 1);
  FlushAndEndFrame();
  {
    const FullDisk full;
    Prefs::SetInt("money", 1);
    EXPECT_TRUE(FlushAndEndFrame()) << "an unchanged value needs no writing";
    Prefs::SetInt("stock", 2);
    EXPECT_FALSE(FlushAndEndFrame());
  }
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("prefs.sqlite")));

  // Nothing is set again here: the stock that could not be written is still waiting.
  EXPECT_TRUE(FlushAndEndFrame());
  Kill();
  EXPECT_EQ(Prefs::All(), (Prefs::Values{{"money", 1}, {"stock", 2}}));
}

TEST_F(PrefsTest, DamagedFilesAreSetAsideAndNeverOverwritten) {
  const std::string file = folder / "data/prefs.sqlite";
  Prefs::SetString("long", std::string(20000, 'x'));
  prefs.reset();
  // The long text makes the file larger than this, so the cut removes part of the database.
  std::filesystem::resize_file(file, 9000);
  Launch();
  EXPECT_FALSE(Prefs::Has("long"));

  prefs.reset();
  std::ofstream(file) << "no database";
  Launch();
  // The second damaged file gets a new number, as the first name is taken, and both keep their
  // contents.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(".damaged"), HasSubstr(".damaged2")));
  EXPECT_EQ(std::filesystem::file_size(file + ".damaged"), 9000);
  EXPECT_EQ(std::filesystem::file_size(file + ".damaged2"), 11);

  Prefs::SetInt("money", 1);
  Launch();
  EXPECT_EQ(Prefs::GetInt("money"), 1);
}

TEST_F(PrefsTest, RefusesAFolderThatIsTakenOrUnusable) {
  EXPECT_THAT([&] { Prefs second(folder / "data"); }, ThrowsMessage<std::exception>(HasSubstr("another copy")));
  EXPECT_THAT([] { Prefs second("/dev/null/data"); }, ThrowsMessage<std::exception>(HasSubstr("/dev/null/data")));
  // The system's reason is clearer than the database's.
  std::filesystem::create_directories(folder / "blocked/prefs.sqlite");
  EXPECT_THAT([&] { Prefs blocked(folder / "blocked"); },
              ThrowsMessage<std::exception>(HasSubstr(std::strerror(EISDIR))));
}

}  // namespace
}  // namespace market
