/*
 * Starts the game on the desktop: default options are filled in, the command line may override
 * them, and the application then runs in a window until it ends. The run sits inside Contained,
 * whose result decides the exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "engine/app/Application.h"
#include "engine/core/Log.h"

using namespace market;

int main(int argc, char** argv) {
  Application::Options options{.dataFolder = Device::DefaultDataFolder(),
                               .seed = std::random_device()(),
                               .device = Device::Kind::Desktop,
                               .audio = Audio::Output::Speakers,
                               .durability = Prefs::Durability::PowerCut};
  std::string settingsFile;
  bool verbose = false;

  CLI::App commandLine("旬旬旺超市, a supermarket-management game");
  commandLine.add_option("--data", options.dataFolder, "The folder for the saved game")->capture_default_str();
  commandLine.add_option("--settings", settingsFile, "A JSON file of deployment settings");
  commandLine.add_flag("--verbose", verbose, "Print the whole log, not just warnings and errors");
  // On a bad argument, and also after --help, this macro returns from main with CLI11's own exit
  // code, so nothing below it runs.
  CLI11_PARSE(commandLine, argc, argv);

  const LogListener console([verbose](const LogLine& line) {
    if (verbose || line.level != LogLevel::Info)
      std::fprintf(stderr, "%s: %s\n", Log::Name(line.level), line.text.c_str());
  });
  const bool played = Contained([&] {
    // Loaded inside Contained, so that a failure here reaches the exit code the same way as one in
    // the run itself.
    if (!settingsFile.empty()) options.settings = SettingsValues::Load(settingsFile);
    Application(options).RunInWindow();
  });
  return played ? EXIT_SUCCESS : EXIT_FAILURE;
}
