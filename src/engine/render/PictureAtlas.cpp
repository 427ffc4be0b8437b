#include "engine/render/PictureAtlas.h"

#include <utility>

namespace market {
namespace {

// Between these a picture is as sharp as it can be: fewer texels to a pixel would blur it, more would be skipped.
constexpr float kMostTexelsAcross = 2.2f;
constexpr int kMostReduction = 4;

}  // namespace

PictureAtlas::PictureAtlas() {
  // With its border it fills the last cell, so that the pictures find the very places they would without it.
  constexpr int kSide = kCell - 2 * kBorder, kLeft = kWidth - kCell, kTop = kHeight - kCell;
  static_assert(kWhite * Vec2{kWidth, kHeight} == Vec2{kLeft + kCell / 2, kTop + kCell / 2});
  auto white = std::make_shared<Texture>(Texture{kSide, kSide});
  white->pixels.assign(kSide * kSide * 4, 255);
  Cells{kColumns - 1, kRows - 1, 1, 1}.Mark(_grid, true);
  _arrivals[{white.get(), 0}] = {white, kSide, kSide, kLeft, kTop};
}

int PictureAtlas::ReductionFor(float texelsAcrossAPixel) {
  int steps = 0;
  for (; texelsAcrossAPixel > kMostTexelsAcross && steps < kMostReduction; ++steps)
    texelsAcrossAPixel /= kReductionStep;
  return steps;
}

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
  std::erase_if(_homeless, [this](const Key& key) { return !InUse(_entries.at(key)) && _entries.erase(key); });
}

std::optional<Rect> PictureAtlas::Place(const std::shared_ptr<const Texture>& texture, int reduction) {
  const Key key{texture.get(), reduction};
  const auto [found, isNew] = _entries.try_emplace(key);
  Entry& entry = found->second;
  entry.lastDrawn = _frame;
  if (!isNew) return entry.uv;

  const auto reduced = [&](int side) {
    return static_cast<int>(std::ceil(side / std::pow(kReductionStep, reduction)));
  };
  const int width = reduced(texture->width), height = reduced(texture->height);
  entry.texture = texture;
  entry.cells = Allot(width, height);
  if (!entry.cells) {
    _homeless.push_back(key);
    return std::nullopt;
  }

  const int left = entry.cells->column * kCell, top = entry.cells->row * kCell;
  _arrivals[key] = {texture, width, height, left, top};
  const auto uv = [](float x, float y) { return Vec2{(x + kBorder) / kWidth, (y + kBorder) / kHeight}; };
  return entry.uv = Rect{uv(left, top), uv(left + width, top + height)};
}

std::vector<PictureAtlas::Arrival> PictureAtlas::TakeArrivals() {
  std::vector<Arrival> arrivals;
  for (auto& [key, arrival] : std::exchange(_arrivals, {})) arrivals.push_back(std::move(arrival));
  return arrivals;
}

std::optional<PictureAtlas::Cells> PictureAtlas::Allot(int width, int height) {
  const auto inCells = [](int pixels) { return (pixels + 2 * kBorder + kCell - 1) / kCell; };
  Cells cells{.columns = inCells(width), .rows = inCells(height)};
  if (!cells.MoveToFreePlace(_grid) && !MakeRoom(cells)) return std::nullopt;
  cells.Mark(_grid, true);
  return cells;
}

// Imagines ever more of the idle pictures gone until a place opens, then turns out only those that are in its way.
bool PictureAtlas::MakeRoom(Cells& cells) {
  std::vector<decltype(_entries)::iterator> idle;
  for (auto each = _entries.begin(); each != _entries.end(); ++each) {
    if (each->second.cells && !InUse(each->second)) idle.push_back(each);
  }
  std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.lastDrawn < b->second.lastDrawn; });

  Grid imagined = _grid;
  for (std::size_t gone = 0; gone < idle.size();) {
    const std::size_t end = std::min(gone * 2 + 1, idle.size());
    for (; gone < end; ++gone) idle[gone]->second.cells->Mark(imagined, false);
    if (!cells.MoveToFreePlace(imagined)) continue;

    for (const auto each : idle) {
      if (!each->second.cells->Overlaps(cells)) continue;
      each->second.cells->Mark(_grid, false);
      _arrivals.erase(each->first);
      _entries.erase(each);
    }
    return true;
  }
  return false;
}

}  // namespace market
