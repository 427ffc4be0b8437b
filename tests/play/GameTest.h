// The fixture of tests that play the whole game. Any error in the log fails the test.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/DateTime.h"
#include "harness/Harness.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace market {

class GameTest : public testing::Test {
 protected:
  // Starts the game with `options` on this test's data folder, and waits until it can be played.
  Harness& Launch() {
    game.emplace(options);
    game->WaitForStart();
    return *game;
  }

  // Quits as closing the window does, lets the wall clock run on, and starts again from what was saved.
  Harness& Relaunch(double secondsLater = 1) {
    options.now = DateTime::Now().AddSeconds(secondsLater).ToString();
    options.prefs.clear();
    options.veteran = false;
    ++options.seed;
    game.reset();
    return Launch();
  }

  // The paths of all texts on screen that do not fit their rectangles.
  static std::vector<std::string> Overflowing() {
    std::vector<std::string> paths;
    for (const Seen& seen : Screen::All()) {
      if (seen.Overflows()) paths.push_back(seen.path);
    }
    return paths;
  }

  LogCapture log;
  TempFolder data;
  Harness::Options options{.dataFolder = data.Path(), .veteran = true};
  std::optional<Harness> game;
};

}  // namespace market
