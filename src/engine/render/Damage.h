// Finds the parts of the window that look different from the last frame, by a fingerprint for each tile of all that is
// drawn on it.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Fingerprint.h"

namespace market {

class Damage {
 public:
  void BeginFrame(Vec2 windowSize);
  // In drawing order.
  void Note(const Rect& area, Fingerprint look);
  // Rectangles of whole pixels that do not overlap. It is the whole window if that is asked for or nearly so anyway.
  std::vector<Rect> EndFrame(bool everything) const;

  // Joins regions, those that a join wastes least on first, while there are more than `most` or while a join wastes no
  // more than `free` pixels. The regions go on not overlapping: a join takes in all that its rectangle reaches.
  static void Join(std::vector<Rect>& regions, std::size_t most, float free = 0);

 private:
  static constexpr int kTile = 24;
  static constexpr std::size_t kManyRegions = 64;

  Vec2 _size;
  int _columns = 0, _rows = 0;
  std::vector<Fingerprint> _tiles, _before;
};

}  // namespace market
