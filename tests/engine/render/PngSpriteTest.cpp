/*
 * Saves small pictures as PNG files, reads the bytes back and checks the sprite made from them, or
 * the exception for data that is refused.
 */
#include "engine/render/PngSprite.h"

#include <gmock/gmock.h>

#include "engine/assets/Files.h"
#include "engine/render/Picture.h"
#include "support/TempFolder.h"

namespace market {
namespace {

std::string PngOf(const Picture& picture) {
  const TempFolder folder;
  picture.Save(folder / "picture.png");
  return Files::Read(folder / "picture.png");
}

TEST(PngSpriteTest, CoversTheWholePicturePremultipliedAndRefusesBadOnes) {
  const std::string png = PngOf({2, 1, {{255, 0, 0, 255}, {255, 100, 0, 51}}});
  const SpritePtr sprite = SpriteFromPng(png);
  EXPECT_EQ(sprite->size, (Vec2{2, 1}));
  // Colours are multiplied by alpha: 100 * 51 / 255 = 20.
  EXPECT_THAT(sprite->texture->pixels, testing::ElementsAre(255, 0, 0, 255, 51, 20, 0, 51));

  // The cut takes the 12 bytes of the closing chunk and 12 more before it.
  for (const std::string& bad : {std::string(), std::string("<html>"), png.substr(0, png.size() - 24),
                                 PngOf({3000, 1, std::vector<Picture::Pixel>(3000)})}) {
    EXPECT_THROW(SpriteFromPng(bad), std::runtime_error);
  }
}

}  // namespace
}  // namespace market
