#include "engine/render/Damage.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace market
