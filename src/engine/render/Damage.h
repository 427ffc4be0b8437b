// Finds the parts of the window that look different from the last frame, by what is drawn on each tile of it. Where the
// same things have lain under something that moves for a while, they are kept in an underlay, drawn once, so that a
// frame need only copy it and draw what lies on top.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Fingerprint.h"

namespace market {

class Damage {
 public:
  // A rectangle of whole pixels to draw again. Where `over` is above zero, the items before it, in drawing order, lie
  // in the underlay: kept from an earlier frame, or to be drawn into it first if it is `fresh`. Only the items from
  // `over` on are drawn on top of it. No item from `lowest` up to `over` touches the region, so that another region
  // may share its underlay with a split anywhere in between.
  struct Region {
    Rect rect;
    std::size_t over = 0;
    bool fresh = false;
    std::size_t lowest = 0;

    bool Plain() const { return over == 0; }
    bool operator==(const Region&) const = default;
  };

  void BeginFrame(Vec2 windowSize);
  // In drawing order: the area that one of the items draws on.
  void Note(const Rect& area, Fingerprint look, std::size_t item);
  // Regions that do not overlap. It is the whole window if that is asked for or nearly so anyway.
  std::vector<Region> EndFrame(bool everything);
  // The underlay of a fresh region has been drawn.
  void Kept(const Region& region);

  // Joins regions, those that a join wastes least on first, while there are more than `most`, or while a join wastes no
  // more than `free` pixels and keeps to one underlay. The regions go on not overlapping: a join takes in all that its
  // rectangle reaches. A region that is joined to another that is not drawn over the same underlay does without one.
  static void Join(std::vector<Region>& regions, std::size_t most, float free = 0);
  // The same for a frame that has too many regions, but two regions over underlays of the same split keep one, which
  // the tiles between them are given too: drawn afresh once, then kept while they stay as they are.
  void JoinOverUnderlays(std::vector<Region>& regions, std::size_t most);

 private:
  static constexpr int kTile = 24;
  static constexpr std::size_t kManyRegions = 64;
  // Frames that a tile is drawn over less than its underlay could hold, before it gets all that it can.
  static constexpr std::uint8_t kPatience = 20;

  // What one item draws on a tile, in a word: a fingerprint of its look and of the part of the tile that it covers,
  // and its place in the drawing order.
  class Entry {
   public:
    static constexpr std::size_t kMostItems = (std::size_t{1} << 20) - 1;

    Entry() = default;
    Entry(Fingerprint look, std::size_t item) : _bits(look.Bits() << kItemBits | std::min(item, kMostItems)) {}
    bool SameLook(Entry other) const { return (_bits ^ other._bits) >> kItemBits == 0; }
    // kMostItems for any further on.
    std::size_t Item() const { return _bits & kMostItems; }

   private:
    static constexpr int kItemBits = 20;
    std::uint64_t _bits = 0;
  };
  // All that is drawn on the tiles, tile after tile, each in drawing order.
  struct Listing {
    std::vector<Entry> entries;
    std::vector<std::uint32_t> starts;  // where each tile's entries start, and where the last one's end

    std::span<const Entry> Of(int tile) const {
      return {entries.data() + starts[tile], entries.data() + starts[tile + 1]};
    }
  };

  // How two regions can be drawn as one: with no underlay if neither has one, or with one that both can share.
  static std::optional<Region> Shared(const Region& a, const Region& b);
  // Joins as Join does; `across` makes the region that two over the same split make with the tiles between them.
  using Across = std::function<Region(const Rect& rect, const Region& shared)>;
  static void Join(std::vector<Region>& regions, std::size_t most, float free, const Across& across);
  // The split of `shared` over all of `rect`: kept where every tile holds it already, else to be drawn afresh.
  Region Spanning(const Rect& rect, Region shared);
  template <class Visit>
  void ForEachTile(const Rect& area, Visit visit);
  Region Changes(int tile);

  Vec2 _size;
  int _columns = 0, _rows = 0;
  std::vector<std::pair<std::uint32_t, Entry>> _noted;  // for each tile, in drawing order
  Listing _now, _then;
  std::vector<std::uint32_t> _ends;
  // For each tile: one more than the number of its first entries that the underlay holds, or none if it holds nothing
  // of the tile's; the same for once a fresh region is drawn; whether the tile changed in the last frame; for how many
  // frames running it has been drawn over less than its underlay could hold.
  std::vector<std::uint32_t> _kept, _keeping;
  std::vector<std::uint8_t> _changing, _sunk;
};

}  // namespace market
