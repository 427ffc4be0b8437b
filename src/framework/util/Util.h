// Small operations that the whole game shares, above all the way numbers are shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace market {

class Animator;
class Node;
struct Clip;

namespace Util {

// As Round, but in units of 万 from 10,000 and of 亿 from 100,000,000: "1234.5", "1.2 万".
std::string FormatNumber(double number, int count);
// At most `count` decimals, without trailing zeros.
std::string Round(double number, int count);

// Halves go up; a negative value is only truncated.
int RoundToInt(float value);
std::int64_t RoundToInt(double value);

// For 0 to 9.
std::string NumToHanzi(int num);

template <class T>
void Shuffle(std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) std::swap(list[i], list[Random::Range(i, count)]);
}

// Reads "1,2|3,4"; a piece that is not two integers leaves an empty slot.
std::vector<std::optional<std::pair<int, int>>> GetItems(std::string_view text);
// The rich text that congratulates `who` on winning `what`.
std::string FormatString(std::string_view who, std::string_view what);
void SetUIGray(Node& node, bool isGrey);
// From 0 to 360 degrees, counter-clockwise.
float GetAngle_360(Vec2 from, Vec2 to);

const Clip* GetCurAniClip(const Animator& animator);
// The last clip whose name contains `name`.
Clip* GetAniClip(Animator& animator, std::string_view name);
void AddEventOnAniClip(Clip& clip, float time, std::string name);
void AddEventOnController(Animator& animator, std::string_view clipName, float time, std::string name);

}  // namespace Util

}  // namespace market
