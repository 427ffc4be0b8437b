// Measures the game against its targets of speed and memory. See docs/performance.md.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "bench/FullShop.h"
#include "bench/Meter.h"
#include "bench/Trials.h"
#include "support/TempFolder.h"

namespace market::bench {
namespace {

const std::map<std::string, void (*)(const Setting&)> kTrials = {{"scenes", MeasureScenes},
                                                                 {"panels", MeasurePanels},
                                                                 {"run", MeasureRealRun},
                                                                 {"story", MeasureStory},
                                                                 {"periods", MeasureEndurance}};

// So that no trial inherits another's memory or warm caches. Answers whether the work came to its end.
bool InOwnProcess(const Action& work) {
  const pid_t child = fork();
  if (child == 0) _exit(Contained(work) ? EXIT_SUCCESS : EXIT_FAILURE);
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

bool Run(const std::vector<std::string>& trials, Setting setting) {
  void* const shared = mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) return false;
  double& emptyWindow = *static_cast<double*>(shared);
  bool complete = InOwnProcess([&] { emptyWindow = MeasureEmptyWindow(); });
  setting.emptyWindowMiB = emptyWindow;

  for (const std::string& trial : trials) {
    const TempFolder data;
    setting.dataFolder = data.Path();
    const bool fromNothing = trial == "story";
    complete &= (fromNothing || InOwnProcess([&] { FullShop::Save(data.Path()); })) &&
                InOwnProcess([&] { kTrials.at(trial)(setting); });
  }
  return complete;
}

}  // namespace
}  // namespace market::bench

int main(int argc, char** argv) {
  using namespace market;

  bench::Setting setting{.loadingTime = bench::ProcessTime()};
  std::vector<std::string> trials{"scenes", "panels", "run", "story", "periods"};
  bool gpu = false;

  CLI::App commandLine("Measures the game against its targets of speed and memory");
  commandLine.add_option("trials", trials)->check(CLI::IsMember(trials))->capture_default_str();
  commandLine.add_option("--periods", setting.periods)->check(CLI::PositiveNumber)->capture_default_str();
  commandLine.add_option("--shots", setting.shotsFolder, "A folder for pictures of what is measured")
      ->check(CLI::ExistingDirectory);
  commandLine.add_flag("--gpu", gpu, "Draw with the graphics card, not in software");
  CLI11_PARSE(commandLine, argc, argv);

  if (!gpu) setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
  // Sound is decoded and mixed as ever, but goes nowhere.
  setenv("SDL_AUDIODRIVER", "dummy", true);
  // Or a window would take Ctrl-C for a request to close, which nobody here answers.
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", true);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const LogListener console([](const LogLine& line) {
    if (line.level == LogLevel::Error) fmt::print(stderr, "error: {}\n", line.text);
  });
  return bench::Run(trials, setting) ? EXIT_SUCCESS : EXIT_FAILURE;
}
