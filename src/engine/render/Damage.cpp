#include "engine/render/Damage.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace market {

void Damage::BeginFrame(Vec2 windowSize) {
  std::swap(_now, _then);
  if (std::exchange(_size, windowSize) != windowSize) _then.starts.clear();
  _noted.clear();
  _columns = static_cast<int>(std::ceil(_size.x / kTile));
  _rows = static_cast<int>(std::ceil(_size.y / kTile));
  const std::size_t count = static_cast<std::size_t>(_columns) * _rows;
  _kept.resize(count);
  _keeping.resize(count);
  _changing.resize(count);
  _sunk.resize(count);
}

template <class Visit>
void Damage::ForEachTile(const Rect& area, Visit visit) {
  const auto tile = [](float pixel, int count) { return std::clamp(static_cast<int>(pixel / kTile), 0, count - 1); };
  const int left = tile(area.min.x, _columns), right = tile(area.max.x, _columns);
  for (int row = tile(area.min.y, _rows), top = tile(area.max.y, _rows); row <= top; ++row) {
    for (int column = left; column <= right; ++column) {
      const Vec2 corner{1.0f * column * kTile, 1.0f * row * kTile};
      visit(row * _columns + column, Rect{corner, corner + Vec2{kTile, kTile}});
    }
  }
}

void Damage::Note(const Rect& area, Fingerprint look, std::size_t item) {
  ForEachTile(area, [&](int tile, const Rect& bounds) {
    // Only at its edges does the part of a tile that it covers change without its look.
    Fingerprint entry = look;
    if (const Rect covered = area.Intersection(bounds); covered != bounds) entry.AddEach(covered);
    _noted.emplace_back(tile, Entry(entry, item));
  });
}

// What a changed tile needs: drawing whole, or over the underlay as it is, or over one drawn afresh of what has not
// changed on it, if it changed in the last frame as well.
Damage::Region Damage::Changes(int tile) {
  const std::span<const Entry> now = _now.Of(tile), then = _then.Of(tile);
  const auto same = [](Entry a, Entry b) { return a.SameLook(b); };
  std::size_t unchanged = std::mismatch(now.begin(), now.end(), then.begin(), then.end(), same).first - now.begin();
  // An item lies wholly in the underlay or not at all.
  while (unchanged > 0 && unchanged < now.size() && now[unchanged - 1].Item() == now[unchanged].Item()) --unchanged;
  // So far on in the drawing order, items are no longer told apart.
  if (unchanged > 0 && now[unchanged - 1].Item() == Entry::kMostItems) unchanged = 0;
  const auto over = [&](std::size_t kept, bool fresh) {
    // Where all of it is kept, nothing above need be drawn.
    return Region{.over = kept < now.size() ? now[kept].Item() : std::numeric_limits<std::size_t>::max(),
                  .fresh = fresh,
                  .lowest = kept > 0 ? now[kept - 1].Item() + std::size_t{1} : 0};
  };

  if (_kept[tile] > unchanged + 1) _kept[tile] = 0;
  const bool changing = std::exchange(_changing[tile], 1);
  if (_kept[tile] > 0) {
    // A busy frame may have joined the tile to others over less of it than it could keep. Drawn over that, it costs
    // more frame after frame, so after a while it gets an underlay of its own.
    const bool sunk = changing && _kept[tile] < unchanged + 1;
    _sunk[tile] = sunk ? _sunk[tile] + 1 : 0;
    if (_sunk[tile] < kPatience) return over(_kept[tile] - 1, false);
    _sunk[tile] = 0;
  }
  if (!changing || unchanged == 0) return {};
  _keeping[tile] = static_cast<std::uint32_t>(unchanged + 1);
  return over(unchanged, true);
}

std::optional<Damage::Region> Damage::Shared(const Region& a, const Region& b) {
  if (a.Plain() || b.Plain()) return a.Plain() && b.Plain() ? std::optional<Region>{Region{}} : std::nullopt;
  const std::size_t lowest = std::max(a.lowest, b.lowest), over = std::min(a.over, b.over);
  if (a.fresh != b.fresh || lowest > over) return std::nullopt;
  return Region{.over = over, .fresh = a.fresh, .lowest = lowest};
}

std::vector<Damage::Region> Damage::EndFrame(bool everything) {
  const Rect window{{}, _size};
  // Sorted by tile, noted in a single stream that keeps to the cache.
  const std::size_t tiles = _kept.size();
  _now.starts.assign(tiles + 1, 0);
  for (const auto& [tile, entry] : _noted) ++_now.starts[tile + 1];
  for (std::size_t tile = 0; tile < tiles; ++tile) _now.starts[tile + 1] += _now.starts[tile];
  _now.entries.resize(_noted.size());
  std::vector<std::uint32_t>& next = _ends;
  next.assign(_now.starts.begin(), _now.starts.end() - 1);
  for (const auto& [tile, entry] : _noted) _now.entries[next[tile]++] = entry;

  if (everything || _then.starts.empty()) {
    std::fill(_kept.begin(), _kept.end(), 0);
    std::fill(_changing.begin(), _changing.end(), 0);
    std::fill(_sunk.begin(), _sunk.end(), 0);
    return {{window}};
  }

  std::vector<std::optional<Region>> changes(tiles);
  int count = 0;
  for (std::size_t tile = 0; tile < tiles; ++tile) {
    const int at = static_cast<int>(tile);
    const bool changed = !std::ranges::equal(_now.Of(at), _then.Of(at), [](Entry a, Entry b) { return a.SameLook(b); });
    if (changed) {
      changes[tile] = Changes(static_cast<int>(tile));
      ++count;
    } else {
      _changing[tile] = _sunk[tile] = 0;
    }
  }
  if (count > _columns * _rows * 2 / 3) return {{window}};

  // Runs of like tiles along the rows, joined to a run of the same width and kind below.
  const auto corner = [](int column, int row) { return Vec2{1.0f * column * kTile, 1.0f * row * kTile}; };
  std::vector<Region> regions;
  for (int row = 0; row < _rows; ++row) {
    for (int column = 0; column < _columns;) {
      std::optional<Region> kind = changes[row * _columns + column];
      const int first = column++;
      if (!kind) continue;
      for (; column < _columns && changes[row * _columns + column]; ++column) {
        const std::optional<Region> shared = Shared(*kind, *changes[row * _columns + column]);
        if (!shared) break;
        kind = shared;
      }

      Region run = *kind;
      run.rect = window.Intersection({corner(first, row), corner(column, row + 1)});
      const auto below = std::find_if(regions.begin(), regions.end(), [&](const Region& region) {
        return region.rect.max.y == run.rect.min.y && region.rect.min.x == run.rect.min.x &&
               region.rect.max.x == run.rect.max.x && Shared(region, run);
      });
      if (below == regions.end()) {
        regions.push_back(run);
      } else {
        const Rect rect{below->rect.min, run.rect.max};
        *below = *Shared(*below, run);
        below->rect = rect;
      }
    }
  }
  // Joining looks at every pair. So many regions are a busy frame anyway, and best drawn in one.
  if (regions.size() > kManyRegions) Join(regions, 1);
  // Where two regions lie close, one draw call for both costs less than the pixels between them.
  Join(regions, regions.size(), 2 * kTile * kTile);
  return regions;
}

void Damage::Kept(const Region& region) {
  ForEachTile(region.rect.Grown(-1), [&](int tile, const Rect&) { _kept[tile] = _keeping[tile]; });
}

void Damage::JoinOverUnderlays(std::vector<Region>& regions, std::size_t most) {
  Join(regions, most, 0, [this](const Rect& rect, const Region& shared) { return Spanning(rect, shared); });
}

Damage::Region Damage::Spanning(const Rect& rect, Region shared) {
  shared.rect = rect;
  bool kept = !shared.fresh, countable = true;
  std::vector<std::pair<int, std::uint32_t>> below;
  ForEachTile(rect.Grown(-1), [&](int tile, const Rect&) {
    const std::span<const Entry> entries = _now.Of(tile);
    const auto split = std::find_if(entries.begin(), entries.end(), [&](Entry e) { return e.Item() >= shared.over; });
    const auto count = static_cast<std::uint32_t>(split - entries.begin());
    if (count > 0) {
      countable = countable && entries[count - 1].Item() != Entry::kMostItems;
      shared.lowest = std::max(shared.lowest, entries[count - 1].Item() + 1);
    }
    kept = kept && _kept[tile] == count + 1;
    below.emplace_back(tile, count);
  });
  if (!countable) return {rect};
  if (!kept) {
    for (const auto& [tile, count] : below) _keeping[tile] = count + 1;
    shared.fresh = true;
  }
  return shared;
}

void Damage::Join(std::vector<Region>& regions, std::size_t most, float free) { Join(regions, most, free, {}); }

void Damage::Join(std::vector<Region>& regions, std::size_t most, float free, const Across& across) {
  if (most == 1 && !regions.empty()) {
    Rect all = regions.front().rect;
    for (const Region& region : regions) all = all.Union(region.rect);
    regions = {{all}};
    return;
  }
  while (regions.size() > 1) {
    const bool tooMany = regions.size() > most;
    std::size_t first = 0, second = 0;
    float least = INFINITY;
    for (std::size_t i = 0; i < regions.size(); ++i) {
      for (std::size_t j = i + 1; j < regions.size(); ++j) {
        const Rect &a = regions[i].rect, &b = regions[j].rect;
        const float waste = a.Union(b).Area() - a.Area() - b.Area();
        const bool compatible = Shared(regions[i], regions[j]).has_value();
        // Tiles between two regions have no underlay of theirs.
        const bool shared = (waste == 0 || regions[i].Plain()) && compatible;
        // Over the lower of two splits, the region of the higher one draws more on top, frame after frame.
        float cost = waste;
        if (across && tooMany && !regions[i].Plain() && !regions[j].Plain() && !compatible) {
          cost += (regions[i].over > regions[j].over ? a : b).Area();
        }
        if ((tooMany || shared) && cost < least) least = cost, first = i, second = j;
      }
    }
    if (first == second || (!tooMany && least > free)) return;

    // Two regions over underlays keep one across all their rectangle reaches, over the lower of their splits if they
    // cannot share one.
    const auto over = [&](const Region& a, const Region& b, const Rect& rect) {
      return across(rect, Shared(a, b).value_or(Region{.over = std::min(a.over, b.over)}));
    };
    const std::optional<Region> shared = Shared(regions[first], regions[second]);
    const Rect rect = regions[first].rect.Union(regions[second].rect);
    Region joined{rect};
    if (shared && least == 0) {
      joined = *shared;
      joined.rect = rect;
    } else if (across && !regions[first].Plain() && !regions[second].Plain()) {
      joined = over(regions[first], regions[second], rect);
    }
    regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(second));
    regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(first));
    for (auto reached = regions.begin(); reached != regions.end();) {
      if (!reached->rect.Overlaps(joined.rect)) {
        ++reached;
        continue;
      }
      const Rect reach = joined.rect.Union(reached->rect);
      joined = across && !joined.Plain() && !reached->Plain() ? over(joined, *reached, reach) : Region{reach};
      regions.erase(reached);
      reached = regions.begin();
    }
    regions.push_back(joined);
  }
}

}  // namespace market
