/*
 * Makes an SVG gradient out of nothing but its id, such as "soft-red" or "ball-27B5A0". The part
 * before the first dash picks the shape and the rest the colour, which each stop of the shape then
 * lightens or shades. An id that does not fit this pattern gives no gradient.
 */
#include "pack/Gradients.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <vector>

namespace market::pack {
namespace {

struct Stop {
  double offset;
  double light;  // towards the highlight if positive, into the shade if negative
};

struct Shape {
  std::string_view tag, geometry;
  std::vector<Stop> stops;
};

// "soft" runs from top to bottom, "round" from left to right, and "ball" outwards from a point up
// and left of the middle. A stop with light 0 shows the plain colour.
const std::map<std::string_view, Shape> kShapes{
    {"soft", {"linearGradient", R"(x2="0" y2="1")", {{0, 0.3}, {0.5, 0}, {1, -0.1}}}},
    {"round", {"linearGradient", R"(x2="1" y2="0")", {{0, 0}, {0.25, 0.28}, {0.6, 0}, {1, -0.17}}}},
    {"ball", {"radialGradient", R"(cx=".35" cy=".3" r=".8")", {{0, 0.4}, {0.5, 0}, {1, -0.16}}}},
};

const std::map<std::string_view, unsigned> kPalette{
    {"ink", 0x55301E},   {"mocha", 0x8A6146}, {"paper", 0xFFFDF6},  {"cream", 0xFFF5DC}, {"wall", 0xFFE2AE},
    {"pine", 0xF4BE78},  {"wood", 0xDC9249},  {"walnut", 0x9C5A2C}, {"red", 0xF2563F},   {"orange", 0xFF9A2B},
    {"gold", 0xFFCE38},  {"green", 0x6CC63C}, {"teal", 0x27B5A0},   {"sky", 0x45ADF0},   {"pink", 0xF577A8},
    {"grape", 0x9A74DE}, {"grey", 0xBDB2A6},  {"white", 0xFFFFFF},
};

std::optional<unsigned> ParseColor(std::string_view text) {
  if (kPalette.contains(text)) return kPalette.at(text);
  unsigned rgb = 0;
  // The parse stops at the first character that is no hex digit, so it must have reached the end:
  // "12345G" is refused.
  if (text.size() != 6 || std::from_chars(text.begin(), text.end(), rgb, 16).ptr != text.end()) return std::nullopt;
  return rgb;
}

// Highlights are a warm white; shades lose blue first and gain saturation, so that they never turn grey.
std::string Lit(unsigned rgb, double light) {
  constexpr std::array kHighlight{255.0, 255.0, 245.0}, kFalloff{1.0, 1.15, 1.3};
  const std::array<double, 3> base{1.0 * (rgb >> 16), 1.0 * (rgb >> 8 & 255), 1.0 * (rgb & 255)};
  const double strongest = *std::max_element(base.begin(), base.end());
  std::string color = "#";
  for (int i = 0; i < 3; ++i) {
    // For red, F2563F, at -0.1 the green channel is 86, its reach 86 * 1.15 + (242 - 86) * 0.45 =
    // 169.1, and the result 69; the whole colour becomes DA452F. The strongest channel gets
    // nothing from the second term, so the others fall further in proportion.
    const double reach = light > 0 ? kHighlight[i] - base[i] : base[i] * kFalloff[i] + (strongest - base[i]) * 0.45;
    // The clamp is needed: a channel of 0 beside one of 255 would come to about -11 at -0.1.
    color += fmt::format("{:02X}", std::clamp(std::lround(base[i] + reach * light), 0L, 255L));
  }
  return color;
}

}  // namespace

std::optional<std::string> GeneratedGradient(std::string_view id) {
  // Without a dash, `dash + 1` wraps round to 0 and both parts are the whole id. No shape shares
  // its name with a colour, so the id is refused.
  const std::size_t dash = id.find('-');
  const auto shape = kShapes.find(id.substr(0, dash));
  const auto color = ParseColor(id.substr(dash + 1));
  if (shape == kShapes.end() || !color) return std::nullopt;

  std::string stops;
  for (const Stop& stop : shape->second.stops) {
    stops += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)", stop.offset, Lit(*color, stop.light));
  }
  return fmt::format(R"(<{0} id="{1}" {2}>{3}</{0}>)", shape->second.tag, id, shape->second.geometry, stops);
}

}  // namespace market::pack
