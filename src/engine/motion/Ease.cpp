/*
 * Finds easing curves by name and evaluates them. EaseNamed and Eased both count in threes, three
 * directions to a family, so the two tables and the enumeration must keep the same order.
 */
#include "engine/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace market {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float OutBounce(float t) {
  const auto hop = [t](float middle, float floor) {
    // A parabola with its lowest point, `floor`, at middle / 2.75. Neighbouring hops meet at 1: at
    // t = 1 / 2.75 the first gives 1, and the second 0.25 + 0.75.
    return 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f) + floor;
  };
  if (t < 1 / 2.75f) return hop(0, 0);
  if (t < 2 / 2.75f) return hop(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return hop(2.25f, 0.9375f);
  return hop(2.625f, 0.984375f);
}

// Each family is given by its In curve; Out and InOut are mirrored from it. The order is that of the enumeration.
constexpr struct {
  std::string_view name;
  float (*in)(float);
} kFamilies[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"Bounce", [](float t) { return 1 - OutBounce(1 - t); }},
    {"Elastic", [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); }},
};
constexpr std::string_view kDirections[] = {"In", "Out", "InOut"};

}  // namespace

float Eased(Ease ease, float t) {
  // Pins both ends, which the Elastic formula by itself would miss slightly at 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  // OutQuad is number 5, so index 4 means family 1 and direction 1; at t = 0.5 it gives 1 - 0.25 =
  // 0.75.
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / 3].in;
  switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

std::optional<Ease> EaseNamed(std::string_view name) {
  if (name == "Linear") return Ease::Linear;
  int index = 1;
  for (const auto& family : kFamilies) {
    for (const std::string_view direction : kDirections) {
      // The rest must match in full: "InOutSine" also starts with "In", but "OutSine" is no
      // family, so the search goes on to "InOut".
      if (name.starts_with(direction) && name.substr(direction.size()) == family.name) return static_cast<Ease>(index);
      ++index;
    }
  }
  return std::nullopt;
}

}  // namespace market
