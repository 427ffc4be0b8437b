// Collects the log during a test, and fails the test on any error that it did not take.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace market {

class LogCapture {
 public:
  ~LogCapture() {
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "unexpected error: " << error;
  }

  std::vector<std::string> Take(LogLevel level) { return std::exchange(_lines[static_cast<int>(level)], {}); }
  std::vector<std::string> TakeErrors() { return Take(LogLevel::Error); }

 private:
  std::vector<std::string> _lines[3];
  LogListener _listener{[this](const LogLine& line) { _lines[static_cast<int>(line.level)].push_back(line.text); }};
};

}  // namespace market
