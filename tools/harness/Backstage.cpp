// The parts of the harness that reach into the game itself rather than into the engine.
#include "harness/Harness.h"

namespace market {

void Harness::WriteVeteranPrefs() {}

void Harness::ShowPanel(std::string_view) {}

void Harness::Login(const std::string&) {}

void Harness::StartReporter() {}

}  // namespace market
