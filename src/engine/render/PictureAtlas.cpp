#include "engine/render/PictureAtlas.h"

#include <utility>

namespace market {

bool PictureAtlas::Cells::MoveToFreePlace(const Grid& grid) {
  for (row = 0; row + rows <= kRows; ++row) {
    Row free = ~grid[row];
    for (int below = 1; below < rows && free.any(); ++below) free &= ~grid[row + below];
    // Leaves the cells at which a long enough run begins.
    for (int run = 1; run < columns; run = std::min(run * 2, columns)) free &= free >> std::min(run, columns - run);
    if (free.none()) continue;
    for (column = 0; !free[column];) ++column;
    return true;
  }
  return false;
}

void PictureAtlas::Cells::Mark(Grid& grid, bool taken) const {
  const Row mask = ~Row() >> (kColumns - columns) << column;
  for (int y = row; y < row + rows; ++y) grid[y] = taken ? grid[y] | mask : grid[y] & ~mask;
}

bool PictureAtlas::Cells::Overlaps(const Cells& other) const {
  return column < other.column + other.columns && other.column < column + columns && row < other.row + other.rows &&
         other.row < row + rows;
}

void PictureAtlas::BeginFrame() {
  ++_frame;
  // One that found no room may try again when it is next drawn.
  std::erase_if(_homeless,
                [this](const Texture* texture) { return !InUse(_entries.at(texture)) && _entries.erase(texture); });
}

std::optional<Rect> PictureAtlas::Place(const std::shared_ptr<const Texture>& texture) {
  const auto [found, isNew] = _entries.try_emplace(texture.get());
  Entry& entry = found->second;
  entry.lastDrawn = _frame;
  if (isNew) {
    entry.texture = texture;
    entry.cells = Allot(*texture);
    if (entry.cells) {
      _arrivals.push_back({texture, entry.cells->column * kCell, entry.cells->row * kCell});
    } else {
      _homeless.push_back(texture.get());
    }
  }
  if (!entry.cells) return std::nullopt;

  const int left = entry.cells->column * kCell + kBorder, top = entry.cells->row * kCell + kBorder;
  const auto uv = [](int x, int y) { return Vec2{static_cast<float>(x) / kWidth, static_cast<float>(y) / kHeight}; };
  return Rect{uv(left, top), uv(left + texture->width, top + texture->height)};
}

std::vector<PictureAtlas::Arrival> PictureAtlas::TakeArrivals() { return std::exchange(_arrivals, {}); }

std::optional<PictureAtlas::Cells> PictureAtlas::Allot(const Texture& texture) {
  const auto inCells = [](int pixels) { return (pixels + 2 * kBorder + kCell - 1) / kCell; };
  Cells cells{.columns = inCells(texture.width), .rows = inCells(texture.height)};
  if (!cells.MoveToFreePlace(_grid) && !MakeRoom(cells)) return std::nullopt;
  cells.Mark(_grid, true);
  return cells;
}

// Imagines ever more of the idle pictures gone until a place opens, then turns out only those that are in its way.
bool PictureAtlas::MakeRoom(Cells& cells) {
  std::vector<const Entry*> idle;
  for (const auto& [texture, entry] : _entries) {
    if (entry.cells && !InUse(entry)) idle.push_back(&entry);
  }
  std::sort(idle.begin(), idle.end(), [](const Entry* a, const Entry* b) { return a->lastDrawn < b->lastDrawn; });

  Grid imagined = _grid;
  for (std::size_t gone = 0; gone < idle.size();) {
    const std::size_t end = std::min(gone * 2 + 1, idle.size());
    for (; gone < end; ++gone) idle[gone]->cells->Mark(imagined, false);
    if (!cells.MoveToFreePlace(imagined)) continue;

    for (const Entry* entry : idle) {
      if (!entry->cells->Overlaps(cells)) continue;
      const Texture* const texture = entry->texture.get();
      entry->cells->Mark(_grid, false);
      std::erase_if(_arrivals, [&](const Arrival& arrival) { return arrival.texture.get() == texture; });
      _entries.erase(texture);
    }
    return true;
  }
  return false;
}

}  // namespace market
