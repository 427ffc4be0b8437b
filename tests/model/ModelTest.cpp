/*
 * Starts, drives and restarts a complete game for the model tests. Launch creates the application,
 * restores the stored values, loads the tables, adds the managers and pumps frames until the game
 * has been entered. Kill carries the store and the clock over to the next launch, and Quit shuts
 * the stage down first. The remaining helpers move time or play through fixed stretches such as
 * the opening hours and the settlement.
 */
#include "model/ModelTest.h"

#include <fstream>

#include "engine/app/Application.h"
#include "engine/core/DateTime.h"
#include "framework/assets/ResourcesManager.h"

namespace market {

namespace {

// The comma fold gives each manager a child node named after its class and adds them in the order
// of the list.
template <class... Managers>
void AddManagers(Node& game) {
  (game.AddChild(ClassName<Managers>()).template Add<Managers>(), ...);
}

}  // namespace

void FakeScreens::ShowShop(Action shown) {
  calls.push_back("shop");
  Invoke(shown);
}

// Launch does not add StaminaManager, so it is reached here, before the callback; the battle check
// follows once the HUD counts as shown.
void FakeScreens::ShowHud(Action shown) {
  calls.push_back("hud");
  StaminaManager::Instance();
  Invoke(shown);
  PKManager::Instance().JudgePK();
}

// Keeps the continuation instead of running it, so the card stays open until Settle dismisses it.
void FakeScreens::ShowPeriodCard(Action continuation) {
  calls.push_back("period card");
  onContinue = std::move(continuation);
}

ModelTest::ModelTest() : now(static_cast<double>(DateTime::FromLocal({2026, 3, 1, 9}).Unix())) {}

ModelTest::~ModelTest() = default;

void ModelTest::UseTable(const std::string& name, std::string_view json) {
  std::ofstream(_tables / (name + ".json")) << json;
}

void ModelTest::UseSmallTables() {
  using enum std::filesystem::copy_options;
  // Skipping existing files keeps a table that a test has already written with UseTable.
  std::filesystem::copy(MODEL_TEST_TABLES, _tables.Path(), recursive | skip_existing);
}

void ModelTest::Launch() {
  // Each launch gets a new data folder, so the store is carried over through prefs.
  _data.emplace();
  Application::Options options;
  options.dataFolder = _data->Path();
  options.tablesFolder = _tables.Path();
  // Each launch draws other random numbers, but the same ones in every run.
  options.seed = seed++;
  options.simulatedNow = now;
  _application = std::make_unique<Application>(options);
  // The values must be in place before the managers are added and read them.
  for (const auto& [key, value] : prefs) Prefs::Set(key, value);
  LoadTables();

  Node& game = Stage::Root().AddChild("GameManager");
  game.Add<GameManager>();
  screens = &game.Add<FakeScreens>();
  screens->initialGuide = firstRun;
  AddManagers<DateManager, TaskManager, PlayerDataManager, GoodManager, WarehouseManager, CartManager, ShopManager,
              CustomerManager, ActivityManager, StaffManager, DealerManager, PKManager, RankManager>(game);
  bool entered = false;
  Game().Init([&] { Game().EnterGame([&] { entered = true; }); });
  RunUntil(entered);
}

void ModelTest::LoadTables() {
  ResourcesManager& resources = ResourcesManager::Instance();
  bool loaded = false;
  resources.CheckRes(resources, {}, {}, [&] {
    JsonManager::Instance().LoadJson();
    resources.RunPreloads(resources, {}, [&] { loaded = true; });
  });
  RunUntil(loaded);
}

// Takes the flag by reference because a callback sets it during Frame; a copy would stay false and
// end in the exception after 600 frames.
void ModelTest::RunUntil(const bool& done) {
  for (int frames = 0; !done; ++frames) {
    if (frames == 600) throw std::runtime_error("the game did not start");
    Frame();
  }
}

void ModelTest::Quit() {
  Stage::Get().Shutdown();
  Kill();
}

void ModelTest::Kill() {
  // Store and clock have to be read before the application that holds them is gone.
  prefs = Prefs::All();
  now = Clock::Wall();
  _application.reset();
}

void ModelTest::Relaunch() {
  Quit();
  Launch();
}

void ModelTest::Frame(double seconds) { _application->Frame(seconds); }

void ModelTest::Wait(double seconds) {
  // Rounds to whole frames, so 0.1 s is 6 frames even if the product falls slightly short.
  for (long frames = std::lround(seconds * 60); frames > 0; --frames) Frame();
}

void ModelTest::ShiftClock(double seconds) { Clock::Get().ShiftWall(seconds); }

void ModelTest::RunOpeningHours() {
  Game().OpenShop();
  while (Game().IsOpening()) Frame();
}

// Expects the shop to have closed. The battle result is read before the cycle ends and its figures
// are reset.
PKResult ModelTest::Settle() {
  Dealers().UnLockGuideDealer();
  const PKResult result = Battles().GetPKResult();
  Game().SettleComplete();
  Game().OverACycle();
  // Empties the slot before the call, so a card shown by the continuation can store its own.
  std::exchange(screens->onContinue, {})();
  return result;
}

void ModelTest::Stock(int goodId, int count, int shelfId, int position) {
  Shop().AddGoodToShelf(goodId, count, shelfId, position, Tables().GetGood(goodId)->Goods_Pos);
}

// Places the customer straight into the queue, bypassing shop and shelves. The returned pointer
// shares ownership and stays valid when the queue changes.
CustomerPtr ModelTest::Queue(std::initializer_list<double> prices) {
  const auto customer = Customers().SettledList().emplace_back(std::make_shared<CustomerData>());
  customer->State = CustomerState::BeSettle;
  for (const double price : prices) customer->BuyList.push_back({kGuideGoodId, price});
  return customer;
}

}  // namespace market
