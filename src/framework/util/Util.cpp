/*
 * Holds stateless helpers for number and reward texts, parsing item lists, angles and animation
 * clips. FormatNumber relies on Round for its digits, both RoundToInt overloads share RoundHalfUp,
 * and AddEventOnController finds its clip through GetAniClip.
 */
#include "framework/util/Util.h"

#include "engine/motion/Animator.h"

namespace market::Util {
namespace {

// Saturates, where a plain cast of a value out of range would be undefined.
template <class Int, class Real>
Int RoundHalfUp(Real value) {
  using Limits = std::numeric_limits<Int>;
  if (std::isnan(value)) return 0;
  // As a float, the largest int rounds up to 2^31, which no int can hold, so equality must
  // saturate too.
  if (value >= static_cast<Real>(Limits::max())) return Limits::max();
  if (value <= static_cast<Real>(Limits::min())) return Limits::min();
  const Real whole = std::trunc(value);
  return static_cast<Int>(whole) + (value - whole >= 0.5f);
}

}  // namespace

std::string FormatNumber(double number, int count) {
  if (number < 1e4) return Round(number, count);
  // 123456 with a count of 1 is divided to 12.3456 and gives "12.3 万".
  return number < 1e8 ? Round(number / 1e4, count) + " 万" : Round(number / 1e8, count) + " 亿";
}

std::string Round(double number, int count) {
  std::string text = fmt::format("{:.{}f}", number, count);
  // Only zeros after a point may go: 12.50 becomes 12.5, but 100 stays 100.
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  // A small negative such as -0.001 at two places is cut down to "-0".
  return text == "-0" ? "0" : text;
}

int RoundToInt(float value) { return RoundHalfUp<int>(value); }

std::int64_t RoundToInt(double value) { return RoundHalfUp<std::int64_t>(value); }

std::string NumToHanzi(int num) {
  // Takes a single digit; at() throws std::out_of_range for anything outside 0 to 9.
  return EncodeUtf8(std::u32string(1, std::u32string_view(U"零一二三四五六七八九").at(num)));
}

std::vector<std::optional<std::pair<int, int>>> GetItems(std::string_view text) {
  std::vector<std::optional<std::pair<int, int>>> items;
  for (const std::string& piece : Split(text, '|')) {
    // Added before parsing, so a malformed piece leaves an empty entry and later ones keep their
    // positions: "1,2|x|3,4" gives three entries.
    auto& item = items.emplace_back();
    const auto parts = Split(piece, ',');
    if (parts.size() != 2) continue;
    const auto first = Parse<int>(parts[0]), second = Parse<int>(parts[1]);
    if (first && second) item.emplace(*first, *second);
  }
  return items;
}

std::string FormatString(std::string_view who, std::string_view what) {
  return Format("恭喜<color=#8CCEA9>{0}</color>获得<color=#FDBF5F>{1}</color>", who, what);
}

void SetUIGray(Node& node, bool isGrey) { node.SetGrey(isGrey); }

float GetAngle_360(Vec2 from, Vec2 to) {
  // The cross and dot products give a signed angle, counterclockwise positive. From (1, 0) to (0,
  // -1) it is -90, returned as 270.
  const float degrees = std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y) / Radians(1);
  return degrees < 0 ? degrees + 360 : degrees;
}

const Clip* GetCurAniClip(const Animator& animator) { return animator.Current(); }

Clip* GetAniClip(Animator& animator, std::string_view name) {
  Clip* found = nullptr;
  for (Clip& clip : animator.Clips()) {
    // Matches part of a name, and the last match wins. The result is null if there is none.
    if (clip.name.find(name) != std::string::npos) found = &clip;
  }
  return found;
}

void AddEventOnAniClip(Clip& clip, float time, std::string name) {
  // Needs the events sorted by time and keeps them so; one with an equal time goes after those
  // already there.
  const auto later = std::ranges::upper_bound(clip.events, time, {}, &Clip::Event::time);
  clip.events.insert(later, {time, std::move(name)});
}

void AddEventOnController(Animator& animator, std::string_view clipName, float time, std::string name) {
  // Does nothing if no clip matches.
  if (Clip* clip = GetAniClip(animator, clipName)) AddEventOnAniClip(*clip, time, std::move(name));
}

}  // namespace market::Util
