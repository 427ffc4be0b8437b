// Money at the counter, which is counted in whole cents.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace market {

using Cents = std::int64_t;

// To the nearest cent; halves go up.
Cents ToCents(double yuan);
inline double ToYuan(Cents cents) { return static_cast<double>(cents) / 100; }

// "6.83" and "6.83元", for amounts that are not negative.
std::string CentsText(Cents cents);
inline std::string YuanText(Cents cents) { return CentsText(cents) + "元"; }

// Reads digits with at most one point, exactly; decimals after the second are cut off. Nothing if the text has no
// digit, has anything else in it or is too large.
std::optional<Cents> ParseCents(std::string_view text);

}  // namespace market
