// Collects the errors of the log in memory, from Init on.
#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "framework/core/SingletonMono.h"

namespace market {

// Turns each error line of the log into a dated record and appends it to a list that Data exposes.
// Init installs the listener, which feeds AddLogs; callers may add records of their own the same
// way.
struct LogInfo {
  std::string Date, Type, Condition, StackTrace;
};

struct LogData {
  std::vector<LogInfo> ErrorList;
};

class GameLoger : public Singleton<GameLoger> {
 public:
  void Init() {
    // A second Init replaces the listener, so no line is recorded twice. StackTrace stays empty in
    // these records.
    _listener.emplace([this](const LogLine& line) {
      if (line.level == LogLevel::Error) AddLogs({{DateTime::Now().ToString(), "Error", line.text}});
    });
  }

  void AddLogs(const std::vector<LogInfo>& logs) {
    _data.ErrorList.insert(_data.ErrorList.end(), logs.begin(), logs.end());
  }
  const LogData& Data() const { return _data; }

 private:
  LogData _data;
  std::optional<LogListener> _listener;
};

}  // namespace market
