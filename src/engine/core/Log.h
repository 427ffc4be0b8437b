// The engine log. With no listener attached, lines go nowhere.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "engine/core/Strings.h"

namespace market {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// Hears every line for as long as it exists.
class LogListener {
 public:
  explicit LogListener(std::function<void(const LogLine&)> hear);
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener();

  void Hear(const LogLine& line) const { _hear(line); }

 private:
  std::function<void(const LogLine&)> _hear;
};

namespace Log {

void Write(LogLevel level, std::string text);
const char* Name(LogLevel level);

template <class... Args>
void Info(std::string_view pattern, const Args&... args) {
  Write(LogLevel::Info, Format(pattern, args...));
}
template <class... Args>
void Warning(std::string_view pattern, const Args&... args) {
  Write(LogLevel::Warning, Format(pattern, args...));
}
template <class... Args>
void Error(std::string_view pattern, const Args&... args) {
  Write(LogLevel::Error, Format(pattern, args...));
}

}  // namespace Log

// Runs game code on the engine's behalf: an exception is logged as an error and the frame goes on.
template <class F>
bool Contained(F&& code) {
  try {
    code();
    return true;
  } catch (const std::exception& error) {
    Log::Write(LogLevel::Error, error.what());
    return false;
  }
}

}  // namespace market
