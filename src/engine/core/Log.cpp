/*
 * Passes each line to the listeners in the order they were made, before Write returns. A listener
 * joins the list in its constructor and leaves it in its destructor.
 */
#include "engine/core/Log.h"

#include <vector>

namespace market {
namespace {

std::vector<LogListener*>& Listeners() {
  // Made on first use, so even a global listener finds the list ready.
  static std::vector<LogListener*> listeners;
  return listeners;
}

}  // namespace

LogListener::LogListener(std::function<void(const LogLine&)> hear) : _hear(std::move(hear)) {
  Listeners().push_back(this);
}

LogListener::~LogListener() { std::erase(Listeners(), this); }

void Log::Write(LogLevel level, std::string text) {
  const LogLine line{level, std::move(text)};
  for (const LogListener* listener : Listeners()) listener->Hear(line);
}

const char* Log::Name(LogLevel level) {
  return level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
}

}  // namespace market
