#include "engine/render/Damage.h"

#include <utility>

namespace market {

void Damage::BeginFrame(Vec2 windowSize) {
  std::swap(_tiles, _before);
  if (std::exchange(_size, windowSize) != windowSize) _before.clear();
  _columns = static_cast<int>(std::ceil(_size.x / kTile));
  _rows = static_cast<int>(std::ceil(_size.y / kTile));
  _tiles.assign(_columns * _rows, {});
}

void Damage::Note(const Rect& area, Fingerprint look) {
  const auto tile = [](float pixel, int count) { return std::clamp(static_cast<int>(pixel / kTile), 0, count - 1); };
  const int left = tile(area.min.x, _columns), right = tile(area.max.x, _columns);
  for (int row = tile(area.min.y, _rows), top = tile(area.max.y, _rows); row <= top; ++row) {
    for (int column = left; column <= right; ++column) _tiles[row * _columns + column].AddEach(look);
  }
}

std::vector<Rect> Damage::EndFrame(bool everything) const {
  const Rect window{{}, _size};
  if (everything || _before.empty()) return {window};

  const auto changed = [&](int column, int row) {
    return column < _columns && _tiles[row * _columns + column] != _before[row * _columns + column];
  };
  const auto corner = [](int column, int row) { return Vec2{1.0f * column * kTile, 1.0f * row * kTile}; };
  std::vector<Rect> regions;
  int count = 0;
  for (int row = 0; row < _rows; ++row) {
    for (int column = 0; column < _columns; ++column) {
      const int first = column;
      while (changed(column, row)) ++column;
      if (column == first) continue;
      count += column - first;

      const Rect run = window.Intersection({corner(first, row), corner(column, row + 1)});
      const auto below = std::find_if(regions.begin(), regions.end(), [&](const Rect& region) {
        return region.max.y == run.min.y && region.min.x == run.min.x && region.max.x == run.max.x;
      });
      if (below == regions.end()) {
        regions.push_back(run);
      } else {
        below->max.y = run.max.y;
      }
    }
  }
  return count > _columns * _rows * 2 / 3 ? std::vector{window} : regions;
}

}  // namespace market
