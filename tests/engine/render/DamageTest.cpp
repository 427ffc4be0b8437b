#include "engine/render/Damage.h"

#include <gtest/gtest.h>

#include <random>

namespace market {
namespace {

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).Empty(); }

bool Encloses(const Rect& outer, const Rect& inner) { return outer.Intersection(inner) == inner; }

// Scattered tiles, as the changes of a busy frame leave them: however far they are joined, the regions cover every
// tile and never overlap, or a pixel would be drawn twice.
TEST(DamageTest, JoinedRegionsCoverAllAndNeverOverlap) {
  std::mt19937 random(7);
  for (const std::size_t most : {1, 2, 4, 9, 100}) {
    std::vector<Rect> tiles;
    for (int i = 0; i < 40; ++i) {
      const float x = 24.0f * static_cast<float>(random() % 30), y = 24.0f * static_cast<float>(random() % 53);
      const Rect tile{{x, y}, {x + 24, y + 24 * static_cast<float>(1 + random() % 3)}};
      if (std::none_of(tiles.begin(), tiles.end(), [&](const Rect& other) { return Overlap(tile, other); })) {
        tiles.push_back(tile);
      }
    }
    std::vector<Rect> regions = tiles;
    Damage::Join(regions, most, 24 * 24);
    EXPECT_LE(regions.size(), std::min(most, tiles.size()));
    for (const Rect& tile : tiles) {
      EXPECT_EQ(
          std::count_if(regions.begin(), regions.end(), [&](const Rect& region) { return Encloses(region, tile); }), 1);
    }
    for (std::size_t i = 0; i < regions.size(); ++i) {
      for (std::size_t j = i + 1; j < regions.size(); ++j) EXPECT_FALSE(Overlap(regions[i], regions[j])) << most;
    }
  }
}

// Two tiles side by side cost one draw; two far apart stay apart unless there are too many.
TEST(DamageTest, JoinsNeighboursFreelyAndDistantRegionsOnlyWhenTooMany) {
  const Rect left{{0, 0}, {24, 24}}, right{{24, 0}, {48, 24}}, far{{600, 1200}, {624, 1224}};
  std::vector<Rect> regions{left, right, far};
  Damage::Join(regions, 3, 24 * 24);
  EXPECT_EQ(regions, (std::vector<Rect>{far, left.Union(right)}));
  Damage::Join(regions, 1);
  EXPECT_EQ(regions, (std::vector<Rect>{left.Union(far)}));
}

}  // namespace
}  // namespace market
