#include "engine/render/Damage.h"

#include <numeric>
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
  if (count > _columns * _rows * 2 / 3) return {window};
  // Joining looks at every pair. So many regions are a busy frame anyway, and best drawn in one.
  if (regions.size() > kManyRegions) Join(regions, 1);
  // Where two regions lie close, one draw call for both costs less than the pixels between them.
  Join(regions, regions.size(), 2 * kTile * kTile);
  return regions;
}

void Damage::Join(std::vector<Rect>& regions, std::size_t most, float free) {
  if (most == 1 && !regions.empty()) {
    regions = {std::accumulate(regions.begin(), regions.end(), regions.front(),
                               [](const Rect& all, const Rect& region) { return all.Union(region); })};
    return;
  }
  while (regions.size() > 1) {
    std::size_t first = 0, second = 1;
    float least = INFINITY;
    for (std::size_t i = 0; i < regions.size(); ++i) {
      for (std::size_t j = i + 1; j < regions.size(); ++j) {
        const float waste = regions[i].Union(regions[j]).Area() - regions[i].Area() - regions[j].Area();
        if (waste < least) least = waste, first = i, second = j;
      }
    }
    if (regions.size() <= most && least > free) return;

    Rect joined = regions[first].Union(regions[second]);
    regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(second));
    regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(first));
    for (auto reached = regions.begin(); reached != regions.end();) {
      if (!reached->Overlaps(joined)) {
        ++reached;
        continue;
      }
      joined = joined.Union(*reached);
      regions.erase(reached);
      reached = regions.begin();
    }
    regions.push_back(joined);
  }
}

}  // namespace market
