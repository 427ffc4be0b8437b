#include "engine/render/Damage.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace market {
namespace {

using Region = Damage::Region;

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).Empty(); }

bool Encloses(const Rect& outer, const Rect& inner) { return outer.Intersection(inner) == inner; }

// Scattered tiles, as the changes of a busy frame leave them, some of them over underlays: however far they are joined,
// the regions cover every tile and never overlap, or a pixel would be drawn twice; and a region over an underlay holds
// only tiles of that underlay, for no other has it.
TEST(DamageTest, JoinedRegionsCoverAllNeverOverlapAndKeepUnderlaysApart) {
  std::mt19937 random(7);
  for (const std::size_t most : {1, 2, 4, 9, 100}) {
    std::vector<Region> tiles;
    for (int i = 0; i < 40; ++i) {
      const float x = 24.0f * static_cast<float>(random() % 30), y = 24.0f * static_cast<float>(random() % 53);
      const std::size_t over = random() % 4, lowest = over > 0 ? over - random() % over : 0;
      const Rect rect{{x, y}, {x + 24, y + 24 * static_cast<float>(1 + random() % 3)}};
      const Region tile{rect, over, i % 2 == 0, lowest};
      const auto overlaps = [&](const Region& other) { return Overlap(tile.rect, other.rect); };
      if (std::none_of(tiles.begin(), tiles.end(), overlaps)) tiles.push_back(tile);
    }
    std::vector<Region> regions = tiles;
    Damage::Join(regions, most, 24 * 24);
    EXPECT_LE(regions.size(), std::min(most, tiles.size()));
    for (const Region& tile : tiles) {
      const auto holds = [&](const Region& region) { return Encloses(region.rect, tile.rect); };
      EXPECT_EQ(std::count_if(regions.begin(), regions.end(), holds), 1);
    }
    for (std::size_t i = 0; i < regions.size(); ++i) {
      for (std::size_t j = i + 1; j < regions.size(); ++j) EXPECT_FALSE(Overlap(regions[i].rect, regions[j].rect));
      if (regions[i].Plain()) continue;
      float area = 0;
      for (const Region& tile : tiles) {
        const bool shares = tile.lowest <= regions[i].over && regions[i].over <= tile.over;
        if (Encloses(regions[i].rect, tile.rect) && shares && tile.fresh == regions[i].fresh) area += tile.rect.Area();
      }
      EXPECT_EQ(area, regions[i].rect.Area()) << most;
    }
  }
}

// Tiles side by side cost one draw; tiles far apart stay apart unless there are too many, and then do without their
// underlay.
TEST(DamageTest, JoinsNeighboursFreelyAndDistantRegionsOnlyWhenTooMany) {
  const Rect left{{0, 0}, {24, 24}}, right{{24, 0}, {48, 24}}, far{{600, 1200}, {624, 1224}};
  std::vector<Region> regions{{left}, {right}, {far}};
  Damage::Join(regions, 3, 24 * 24);
  EXPECT_EQ(regions, (std::vector<Region>{{far}, {left.Union(right)}}));

  regions = {{left, 5, true, 2}, {right, 7, true, 4}, {far, 5, true}};
  Damage::Join(regions, 3, 24 * 24);
  EXPECT_EQ(regions, (std::vector<Region>{{far, 5, true}, {left.Union(right), 5, true, 4}}));
  regions = {{left, 5, false, 5}, {right, 4, false, 4}};
  Damage::Join(regions, 2, 24 * 24);
  EXPECT_EQ(regions.size(), 2);
  Damage::Join(regions, 1);
  EXPECT_EQ(regions, (std::vector<Region>{{left.Union(right)}}));
}

// A busy frame joins a tile that moves high up to one that moves low down, over the lower underlay. Once the frames
// are quiet again, the high one gets an underlay of its own after a while, for over the low one it draws too much.
TEST(DamageTest, ATileJoinedOverLessThanItCouldKeepGetsItsOwnUnderlayBack) {
  const Rect low{{0, 0}, {24, 24}}, high{{24, 0}, {48, 24}}, far{{600, 1200}, {624, 1224}};
  const auto inside = [](const Rect& tile) { return tile.Grown(-2); };
  Damage damage;
  const auto frame = [&](int step, const std::function<void(std::vector<Region>&)>& join = {}) {
    const auto look = [&](int item) {
      Fingerprint print;
      print.AddEach(item, item % 2 == 1 ? step : 0);
      return print;
    };
    damage.BeginFrame({720, 1280});
    damage.Note({{0, 0}, {720, 1280}}, look(0), 0);
    damage.Note(inside(low), look(1), 1);   // moves
    damage.Note(inside(high), look(2), 2);  // still
    damage.Note(inside(high), look(3), 3);  // moves
    damage.Note(inside(far), look(5), 4);   // moves
    std::vector<Region> regions = damage.EndFrame(false);
    if (join) join(regions);
    for (const Region& region : regions) {
      if (region.fresh) damage.Kept(region);
    }
    const auto holding = [&](const Region& region) { return Encloses(region.rect, high); };
    const auto found = std::find_if(regions.begin(), regions.end(), holding);
    return found == regions.end() ? Region{} : *found;
  };
  for (int step = 0; step < 3; ++step) frame(step);
  EXPECT_EQ(frame(3), (Region{high, 3, false, 3}));

  const Region joined = frame(4, [&](std::vector<Region>& regions) {
    EXPECT_EQ(regions.size(), 3);
    damage.JoinOverUnderlays(regions, 2);
  });
  EXPECT_EQ(joined, (Region{low.Union(high), 1, true, 1}));
  // Not at once, or a frame that is still busy would join it again, and draw the underlay afresh every time.
  EXPECT_EQ(frame(5).over, 1);
  Region raised;
  int waited = 0;
  for (int step = 6; waited < 60 && (raised = frame(step)).over == 1; ++step) ++waited;
  EXPECT_GT(waited, 5);
  EXPECT_EQ(raised, (Region{high, 3, true, 3}));
  EXPECT_EQ(frame(100), (Region{high, 3, false, 3}));
}

}  // namespace
}  // namespace market
