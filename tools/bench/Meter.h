// The benchmark's instruments, and the way it prints what they read.
#pragma once

#include <string>
#include <string_view>

namespace market::bench {

// All in seconds from some fixed moment. Processor time hardly depends on what else the machine is doing.
double WallTime();
double ThreadTime();
double ProcessTime();

double ResidentMiB();
double HeapMiB();

void Heading(std::string_view text);
void AtMost(std::string_view what, double value, double target, std::string_view unit = "");
void AtLeast(std::string_view what, double value, double target, std::string_view unit = "");
// A figure that has no target.
void Note(std::string_view what, double value, std::string_view unit = "");

}  // namespace market::bench
