// The trial without a window: period after period, to see how fast they run and whether anything piles up.
#include "bench/FullShop.h"
#include "bench/Meter.h"
#include "bench/Trials.h"
#include "engine/core/Signal.h"
#include "play/Cashier.h"
#include "play/SettlementSteps.h"
#include "play/StockSteps.h"

namespace market::bench {
namespace {

// Pools and caches have filled by then.
constexpr int kWarmUpPeriods = 20;
// Which figures stand in the pools, and what the last bills held, is left to chance.
constexpr double kHeapNoiseMiB = 0.25;

// The initialisers take the readings, so declaring a Census is the measurement, and the place of
// the declaration decides what it covers.
struct Census {
  int nodes = Stage::Get().NodeCount();
  int listeners = ListenerCensus::Count();
  double heap = HeapMiB();
};

using Names = std::map<std::string, int>;

// Adds each to the tally of the node's path and of every path below it. Called with -1 before the
// trial and 1 after it, it leaves the difference: a path with 3 nodes at first and 5 at the end
// stands at -3 + 5 = 2.
void CountNames(const Node& node, Names& names, int each) {
  names[node.Path()] += each;
  for (const Node* child : node.Children()) CountNames(*child, names, each);
}

void PlayPeriod(Harness& game) {
  FullShop::Restock();
  StockSteps::OpenRestock(game);
  StockSteps::ClosePage(game);
  FullShop::WaitForRushHour(game);
  Cashier::OpenCheckstand(game);
  game.WaitUntil([&] { return Cashier::QueueLength(game) > 0; }, 120);
  Cashier::ServeCustomer(game);
  Cashier::CloseCheckstand(game);

  const std::string settle = "Panel_Main/ShopState/Button_Settle";
  // Gives up after 1000 waits without complaint; the tap below then has to deal with a missing
  // button.
  for (int second = 0; second < 1000 && !game.Sees(settle); ++second) game.Wait(1);
  game.TapWhenReady(settle);
  SettlementSteps::GetThrough(game);
  game.Wait(5);
}

}  // namespace

void MeasureEndurance(const Setting& setting) {
  Heading(Format("{0} periods of the fullest shop without a window, after {1} to warm up", setting.periods,
                 kWarmUpPeriods));
  Harness game({.dataFolder = setting.dataFolder});
  game.WaitForStart();
  for (int period = 0; period < kWarmUpPeriods; ++period) PlayPeriod(game);

  Names grown;
  // Filled before the first census, so that the map's own memory is in both heap readings; the
  // second count waits until after the last census for the same reason.
  CountNames(Stage::Root(), grown, -1);
  const Census before;
  const double started = WallTime();
  const auto firstFrame = Clock::Frame();
  for (int period = 0; period < setting.periods; ++period) PlayPeriod(game);
  const double played = static_cast<double>(Clock::Frame() - firstFrame) * Harness::kStep;
  const Census after;

  // Game time over wall time: 6000 seconds played in 50 make 120, which meets the target.
  AtLeast("speed, in times real time", played / (WallTime() - started), 100);
  AtMost(Format("growth in nodes (from {0})", before.nodes), after.nodes - before.nodes, 0);
  AtMost(Format("growth in listeners (from {0})", before.listeners), after.listeners - before.listeners, 0);
  AtMost(Format("growth of the heap (from {0:f1} MiB)", before.heap), after.heap - before.heap, kHeapNoiseMiB, "MiB");
  CountNames(Stage::Root(), grown, 1);
  for (const auto& [path, count] : grown) {
    if (count != 0) fmt::print("    {:+} {}\n", count, path);
  }
}

}  // namespace market::bench
