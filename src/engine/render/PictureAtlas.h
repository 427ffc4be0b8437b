// Gives the pictures that are drawn their places on one large texture, so that any of them can share a draw call and
// only those in use take memory. When it is full, the ones that have gone undrawn longest make room. It needs no GL.
#pragma once

#include <array>
#include <bitset>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/Sprite.h"

namespace market {

class PictureAtlas {
 public:
  static constexpr int kWidth = 4096, kHeight = 2048;
  // Filtering reads beyond a picture's edge, where it must find that edge again and not a neighbour.
  static constexpr int kBorder = 2;
  // The middle of a patch of white in the last corner to be filled, which is never turned out. Plain colours are drawn
  // from there, so that they share the pictures' draw calls. Filtering there reads nothing but white.
  static constexpr Vec2 kWhite{1 - 8.0f / kWidth, 1 - 8.0f / kHeight};

  struct Arrival {
    std::shared_ptr<const Texture> texture;
    int width, height;  // to which it is to be reduced
    int left, top;      // of its border
  };

  // Drawn much smaller than it is, a picture would lose its thin lines. It gets a copy that is this many steps smaller,
  // each of which takes this many texels of the picture, across, into one.
  static int ReductionFor(float texelsAcrossAPixel);
  static constexpr float kReductionStep = 1.5f;

  PictureAtlas();

  void BeginFrame();
  // The picture's part of the texture, from its top left corner. Nothing if the rest of the frame leaves it no room.
  std::optional<Rect> Place(const std::shared_ptr<const Texture>& texture, int reduction);
  // The pictures that have been given a place since the last call.
  std::vector<Arrival> TakeArrivals();

 private:
  static constexpr int kCell = 16, kColumns = kWidth / kCell, kRows = kHeight / kCell;

  using Key = std::pair<const Texture*, int>;
  using Row = std::bitset<kColumns>;
  using Grid = std::array<Row, kRows>;  // a cell's bit is set while it is taken

  struct Cells {
    int column = 0, row = 0, columns = 0, rows = 0;

    bool MoveToFreePlace(const Grid& grid);
    void Mark(Grid& grid, bool taken) const;
    bool Overlaps(const Cells& other) const;
  };

  struct Entry {
    std::shared_ptr<const Texture> texture;
    std::optional<Cells> cells;
    std::optional<Rect> uv;
    long lastDrawn = 0;
  };

  std::optional<Cells> Allot(int width, int height);
  bool MakeRoom(Cells& cells);
  bool InUse(const Entry& entry) const { return entry.lastDrawn >= _frame - 1; }

  Grid _grid;
  std::map<Key, Entry> _entries;
  std::vector<Key> _homeless;
  std::map<Key, Arrival> _arrivals;
  long _frame = 0;
};

}  // namespace market
