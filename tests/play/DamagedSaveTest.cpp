// A shop whose saved texts are damaged one at a time, and whose store's file is damaged as a whole: the game starts,
// keeps the rest, and sets the damaged text aside where the next save cannot overwrite it.
#include <filesystem>
#include <fstream>
#include <list>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/store/PrefsFile.h"
#include "framework/save/PrefKeys.h"
#include "model/flow/DateManager.h"
#include "model/player/PlayerDataManager.h"
#include "play/GameTest.h"
#include "play/Shopkeeper.h"
#include "tutorial/GuideManager.h"

namespace market {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Json = nlohmann::ordered_json;

constexpr char kStoreFile[] = "prefs.sqlite";

// Ways in which a stored text comes to be unreadable: cut off, with a field of another kind, or not text at all.
std::vector<std::pair<std::string, std::string>> Damages(const std::string& text) {
  std::string otherKind = "[]";
  if (Json record = Json::parse(text, nullptr, false); record.is_object() && !record.empty()) {
    Json& first = record.begin().value();
    first = first.is_object() ? Json(7) : Json::object({{"x", 1}});
    otherKind = record.dump();
  }
  return {{"cut short", text.substr(0, text.size() / 2)},
          {"another kind", otherKind},
          {"not text", std::string("\xff\xfe\x00\x01", 4)}};
}

class DamagedSaveTest : public GameTest {
 protected:
  // A shop of a few periods, quit as closing the window does.
  static void SetUpTestSuite() {
    shop = new TempFolder;
    LogCapture log;
    Harness::Options options{.dataFolder = shop->Path(), .veteran = true};
    Harness game(options);
    game.WaitForStart();
    game.Wait(1);
    Shopkeeper keeper(game);
    for (int period = 0; period < 3; ++period) keeper.FinishPeriod();
    keeper.Prepare();
    game.Wait(20);
  }

  static void TearDownTestSuite() { delete std::exchange(shop, nullptr); }

  // The store as the shop left it.
  static Prefs::Values Stored(const std::string& folder) { return PrefsFile(folder, Prefs::Durability::Crash).Load(); }

  void SetUp() override {
    saved = Stored(shop->Path());
    options.veteran = false;
  }

  // Starts on a copy of the shop with these values written over it.
  Harness& LaunchDamaged(const Prefs::Values& damage) {
    game.reset();
    copies.emplace_back();
    std::filesystem::copy(shop->Path(), copies.back().Path(), std::filesystem::copy_options::recursive);
    options.dataFolder = copies.back().Path();
    options.prefs = damage;
    options.now = "2026-03-02T09:00:00";
    options.seed = 1;
    return Launch();
  }

  // The store a second into the game.
  Prefs::Values AfterASecond(const Prefs::Values& damage) {
    LaunchDamaged(damage).Wait(1);
    return Prefs::All();
  }

  void TearDown() override { game.reset(); }

  static inline TempFolder* shop = nullptr;
  Prefs::Values saved;
  std::list<TempFolder> copies;
};

// What a record made afresh changes in the others: prices and unlocked kinds follow the player's level, the goods on
// offer follow the dealers, and the cart's capacity is a task's target.
const std::map<std::string, std::set<std::string>, std::less<>> kDerived{
    {PrefKeys::CartDataKey, {PrefKeys::TaskDataKey}},
    {PrefKeys::DealerDataKey, {PrefKeys::NewUnlockGoodListKey}},
    {PrefKeys::PlayerDataCacheKey, {PrefKeys::ShopDataKey, PrefKeys::Type1LevelDataKey}},
    {PrefKeys::Type1LevelDataKey, {PrefKeys::ShopDataKey}},
};

TEST_F(DamagedSaveTest, EachDamagedTextIsSetAsideAndTheRestIsKept) {
  const Prefs::Values undamaged = AfterASecond({});
  int setAside = 0;
  for (const auto& [key, value] : saved) {
    const std::string* text = std::get_if<std::string>(&value);
    if (!text || text->empty()) continue;
    for (const auto& [how, damage] : Damages(*text)) {
      SCOPED_TRACE(key + ", " + how);
      const Prefs::Values values = AfterASecond({{key, damage}});
      const std::vector<std::string> errors = log.TakeErrors();
      // A text that is not a record, such as a date, counts as absent when it cannot be read.
      if (!errors.empty()) {
        EXPECT_THAT(errors, ElementsAre(HasSubstr(key + ".damaged")));
        EXPECT_EQ(Prefs::GetString(key + ".damaged"), damage);
        ++setAside;
      }
      std::set<std::string> changed;
      for (const auto& [other, kept] : undamaged) {
        if (other != key && (!values.contains(other) || values.at(other) != kept)) changed.insert(other);
      }
      const auto derived = kDerived.find(key);
      EXPECT_THAT(changed, testing::IsSubsetOf(derived == kDerived.end() ? std::set<std::string>() : derived->second));

      // The game goes on from its new record, which it saves in place of the damaged one.
      if (how == "cut short") {
        Shopkeeper keeper(*game);
        ASSERT_TRUE(keeper.ReturnToFloor());
        ASSERT_NO_THROW(keeper.FinishPeriod());
      } else {
        game->Wait(16);
      }
      Relaunch().Wait(1);
      EXPECT_THAT(log.TakeErrors(), IsEmpty()) << "read again";
      EXPECT_EQ(Prefs::GetString(key + ".damaged", "(none)"), errors.empty() ? "(none)" : damage);
    }
  }
  EXPECT_GE(setAside, 3 * 18);
}

TEST_F(DamagedSaveTest, ADamagedFileIsSetAsideAndTheGameStartsAfresh) {
  for (const std::string how : {"cut short", "overwritten"}) {
    SCOPED_TRACE(how);
    game.reset();
    copies.emplace_back();
    std::filesystem::copy(shop->Path(), copies.back().Path(), std::filesystem::copy_options::recursive);
    const std::string file = copies.back() / kStoreFile;
    const auto size = std::filesystem::file_size(file);
    if (how == "overwritten") {
      std::ofstream(file, std::ios::binary | std::ios::in) << "not a store at all";
    } else {
      std::filesystem::resize_file(file, size / 3);
    }
    options.dataFolder = copies.back().Path();
    options.prefs.clear();
    Launch();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(".damaged")));
    EXPECT_EQ(std::filesystem::file_size(file + ".damaged"), how == "overwritten" ? size : size / 3);
    // A new player's game, from the tutorial.
    EXPECT_TRUE(Guides().IsInitialGuide);
    EXPECT_EQ(DateManager::Instance().GetPeriods(), 1);
  }
}

}  // namespace
}  // namespace market
