/*
 * Brings numbers, levels and ids from a loaded record back to what the tables allow, and logs each
 * correction. Clamping changes the value in place, while the id checks only report, so dropping
 * the entry is left to the caller.
 */
#include "model/core/Repair.h"

#include "model/config/JsonManager.h"

namespace market::Repair {

void Note(std::string_view record, std::string_view what) { Log::Warning("存档已修复：{0} {1}", record, what); }

template <class Number>
static void ClampNumber(std::string_view field, Number& value, Number min, Number max) {
  // A NaN ends as the lower bound: it fails every comparison, so std::min passes it on and
  // std::max keeps its first argument.
  const Number sound = std::max(min, std::min(value, max));
  if (sound == value) return;
  Note(field, Format("{0}超出范围，改为{1}", value, sound));
  value = sound;
}

void Clamp(std::string_view field, int& value, int min, int max) { ClampNumber(field, value, min, max); }
void Clamp(std::string_view field, float& value, float min, float max) { ClampNumber(field, value, min, max); }
void Clamp(std::string_view field, double& value, double min, double max) { ClampNumber(field, value, min, max); }

void Level(std::string_view field, int& level, const std::function<bool(int)>& exists) {
  if (level >= 0 && exists(level)) return;
  // Probes upward to the first gap: with levels 0 to 4, a saved 9 becomes 4 and a saved -2 becomes
  // 0.
  int top = 0;
  while (exists(top + 1)) ++top;
  Clamp(field, level, 0, top);
}

bool IsUnknown(std::string_view record, int id, bool known) {
  if (!known) Note(record, Format("移除未知或重复的id：{0}", id));
  return !known;
}

bool IsUnknownGood(std::string_view record, int goodId) {
  return IsUnknown(record, goodId, Tables().GetGood(goodId) != nullptr);
}

}  // namespace market::Repair
