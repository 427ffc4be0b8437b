// The game is killed while the shop is kept. Between two frames, what is on disk is money, cart, shelves, date and
// state from one moment, no older than the last autosave; killed by a signal at any instant, it is a store that opens
// as it is. Either way a relaunch takes it up. KILL_PERIODS in the environment sets how many periods the first runs.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <list>
#include <random>
#include <ranges>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/store/PrefsFile.h"
#include "framework/save/GameSaveManager.h"
#include "framework/save/PrefKeys.h"
#include "model/flow/DateManager.h"
#include "model/flow/GameDate.h"
#include "model/flow/GameManager.h"
#include "model/player/PlayerData.h"
#include "model/shop/ShopData.h"
#include "model/stock/StockData.h"
#include "play/GameTest.h"
#include "play/Shopkeeper.h"

namespace market {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

using Json = nlohmann::ordered_json;

// Money with the rest of the player's record, cart, shelves, date, state: each as the store holds it.
using Moment = std::array<std::string, 5>;

Moment InMemory() {
  const GameSave& saves = GameSaveManager::Instance().GameSaves;
  return {ToJson(*saves.playerData), ToJson(*saves.cartData), ToJson(*saves.shopData), ToJson(*saves.gameDate),
          std::to_string(static_cast<int>(saves.shopState))};
}

Moment OnDisk(const Prefs::Values& values) {
  const auto text = [&](const char* key) {
    const auto found = values.find(key);
    const std::string* text = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : "";
  };
  const auto found = values.find(PrefKeys::GameShopStateKey);
  // An absent state is the first.
  const int* state = found == values.end() ? nullptr : std::get_if<int>(&found->second);
  return {text(PrefKeys::PlayerDataCacheKey), text(PrefKeys::CartDataKey), text(PrefKeys::ShopDataKey),
          text(PrefKeys::GameDateKey), std::to_string(state ? *state : 0)};
}

// The same, less what each start of the game works out afresh: how far a delivery has come follows the wall clock,
// the prices on the shelves follow the levels, and a period that has not opened is prepared again.
Moment Lasting(Moment moment) {
  const auto without = [](const std::string& text, const char* field) {
    Json json = Json::parse(text);
    const auto drop = [field](auto& self, Json& node) -> void {
      if (!node.is_structured()) return;
      if (node.is_object()) node.erase(field);
      for (Json& child : node) self(self, child);
    };
    drop(drop, json);
    return json.dump();
  };
  moment[1] = without(moment[1], "CurrentTime");
  moment[2] = without(moment[2], "Price");
  moment[3] = without(without(moment[3], "CurrentTime"), "TotalTime");
  return moment;
}

// One frame in this many ends in a kill, and one kill in so many is taken up by a relaunch.
constexpr unsigned kFramesAKill = 240, kKillsARelaunch = 4;
const int kPeriods = std::getenv("KILL_PERIODS") ? std::atoi(std::getenv("KILL_PERIODS")) : 3;

struct Killed {};

class KillTest : public GameTest {
 protected:
  void SetUp() override {
    options.afterFrame = [this] { AfterFrame(); };
    Start();
  }

  void TearDown() override { game.reset(); }

  // The moments since the last autosave but one, each with the time when it was last seen.
  struct Seen {
    Moment moment;
    double last;
  };

  void Start() {
    armed = false;
    moments.clear();
    Launch().Wait(1);
    GameSaveManager::Instance().GameSaveEvent.Connect(listener, [this] { Saved(); });
    GameSaveManager::Instance().SaveGames();
    armed = true;
  }

  void Saved() {
    Remember();
    // An autosave leaves the moments before the one before it behind.
    std::erase_if(moments, [&](const Seen& seen) { return seen.last < lastSave; });
    lastSave = Clock::Now();
  }

  void Remember() {
    Moment now = InMemory();
    if (moments.empty() || moments.back().moment != now) moments.push_back({std::move(now), 0});
    moments.back().last = Clock::Now();
  }

  void AfterFrame() {
    if (!armed) return;
    Remember();
    if (dice() % kFramesAKill != 0) return;
    ++kills;
    // Between two frames the store's file is as a kill would leave it.
    TempFolder& remains = folders.emplace_back();
    std::filesystem::copy(options.dataFolder, remains.Path(), std::filesystem::copy_options::recursive);
    const Moment disk = OnDisk(PrefsFile(remains.Path(), Prefs::Durability::Crash).Load());
    const auto match = std::ranges::find(moments | std::views::reverse, disk, &Seen::moment);
    if (match == moments.rend()) {
      ADD_FAILURE() << "at " << Clock::Now() << " the disk holds no moment of the game\n" << Differences(disk);
    } else {
      EXPECT_GE(match->last, lastSave) << "more than one autosave old";
    }
    if (dice() % kKillsARelaunch == 0) {
      killedAt = disk;
      throw Killed{};
    }
    folders.pop_back();
  }

  std::string Differences(const Moment& disk) const {
    static constexpr std::array kNames{"player", "cart", "shelves", "date", "state"};
    const Moment now = InMemory();
    std::string report;
    for (size_t i = 0; i < disk.size(); ++i) {
      if (disk[i] != now[i]) report += Format("{0}: disk {1}\n  now {2}\n", kNames[i], disk[i], now[i]);
    }
    return report;
  }

  // Takes up the last kill.
  void RelaunchFromKill() {
    armed = false;
    options.dataFolder = folders.back().Path();
    Relaunch(dice() % 120);
    ++relaunches;
    const Moment loaded = Lasting(InMemory()), killed = Lasting(killedAt);
    GameSaveManager::Instance().GameSaveEvent.Connect(listener, [this] { Saved(); });
    GameSaveManager::Instance().SaveGames();
    armed = true;
    static constexpr std::array kNames{"player", "cart", "shelves", "date", "state"};
    if (killed[4] == std::to_string(static_cast<int>(GameShopState::SettleComplete))) {
      // The period that was settled is closed.
      const int period = GameDate(FromJson<GameDate>(killedAt[3]).value()).Number();
      EXPECT_TRUE(game->WaitUntil([] { return GameManager::Instance().IsBeOpen(); }, 5));
      EXPECT_EQ(DateManager::Instance().GetPeriods(), period + 1);
    } else {
      for (size_t i = 0; i < loaded.size(); ++i) EXPECT_EQ(loaded[i], killed[i]) << kNames[i];
    }
  }

  std::mt19937 dice{7};
  bool armed = false;
  double lastSave = 0;
  std::vector<Seen> moments;
  Moment killedAt;
  int kills = 0, relaunches = 0;
  Owner listener;
  std::list<TempFolder> folders;
};

TEST_F(KillTest, EachKillLeavesOneRecentMomentAndARelaunchTakesItUp) {
  const int last = DateManager::Instance().GetPeriods() + kPeriods;
  while (DateManager::Instance().GetPeriods() < last) {
    try {
      Shopkeeper keeper(*game);
      ASSERT_TRUE(keeper.ReturnToFloor());
      keeper.FinishPeriod();
    } catch (const Killed&) {
      RelaunchFromKill();
    } catch (const std::exception& error) {
      std::string shown;
      for (const market::Seen& seen : Screen::All())
        if (seen.Tappable()) shown += seen.path + "\n";
      FAIL() << error.what() << " period " << DateManager::Instance().GetPeriods() << "\n" << shown;
    }
  }
  EXPECT_GT(relaunches, 3);
  if (std::getenv("KILL_PERIODS")) fmt::print("{} kills, {} relaunches\n", kills, relaunches);
}

// A real kill, at any instant, in the middle of a commit too: the game runs in a child process, which tells the test
// through a pipe of each autosave and of any error, until the test kills it. The store then opens as it is, nothing is
// set aside as damaged, and a relaunch finds what it holds.
class RealKillTest : public GameTest {
 protected:
  [[noreturn]] void Play(int pipe) {
    const auto tell = [pipe](const std::string& line) {
      if (write(pipe, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(2);
    };
    try {
      options.afterFrame = [&] {
        if (const auto errors = log.TakeErrors(); !errors.empty()) throw std::runtime_error(errors.front());
      };
      Launch().Wait(1);
      Owner listener;
      GameSaveManager::Instance().GameSaveEvent.Connect(
          listener, [&] { tell(Format("save {0}\n", std::to_string(Clock::Wall()))); });
      for (Shopkeeper keeper(*game);;) {
        if (!keeper.ReturnToFloor()) throw std::runtime_error("no way back to the floor");
        keeper.FinishPeriod();
      }
    } catch (const std::exception& error) {
      tell(Format("error {0}\n", error.what()));
    }
    _exit(1);
  }

  // What the child told until it was killed, `after` its first autosave.
  static std::string Listen(int pipe, pid_t child, std::chrono::milliseconds after) {
    using Steady = std::chrono::steady_clock;
    std::string heard;
    char buffer[4096];
    const Steady::time_point giveUp = Steady::now() + std::chrono::seconds(60);
    std::optional<Steady::time_point> deadline;
    fcntl(pipe, F_SETFL, O_NONBLOCK);
    while (Steady::now() < deadline.value_or(giveUp)) {
      const ssize_t size = read(pipe, buffer, sizeof buffer);
      if (size > 0) heard.append(buffer, size);
      if (size <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (!deadline && heard.find("save ") != std::string::npos) deadline = Steady::now() + after;
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    fcntl(pipe, F_SETFL, 0);
    for (ssize_t size; (size = read(pipe, buffer, sizeof buffer)) > 0;) heard.append(buffer, size);
    return heard;
  }
};

TEST_F(RealKillTest, AKillAtAnyInstantLeavesAStoreThatARelaunchTakesUp) {
  std::mt19937 dice{11};
  for (int kill = 0; kill < 6; ++kill) {
    SCOPED_TRACE(kill);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ends[0]);
      Play(ends[1]);
    }
    close(ends[1]);
    const std::string heard = Listen(ends[0], child, std::chrono::milliseconds(dice() % 1500));
    close(ends[0]);
    ASSERT_THAT(heard, testing::Not(HasSubstr("error"))) << heard.substr(heard.find("error"));
    ASSERT_THAT(heard, HasSubstr("save "));

    const Moment disk = Lasting(OnDisk(PrefsFile(options.dataFolder, Prefs::Durability::Crash).Load()));
    // Later than anything the child did after its last autosave.
    const double wall = std::stod(heard.substr(heard.rfind("save ") + 5));
    options.now = DateTime::FromUnix(wall + 60 + dice() % 600).ToString();
    Launch();
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder + "/prefs.sqlite.damaged"));
    const Moment loaded = Lasting(InMemory());
    if (disk[4] != std::to_string(static_cast<int>(GameShopState::SettleComplete))) {
      for (size_t i = 0; i < loaded.size(); ++i) EXPECT_EQ(loaded[i], disk[i]) << i;
    }
    game.reset();
  }
}

}  // namespace
}  // namespace market
