/*
 * Feeds small SVG sheets, tables and templates to the packer and checks the result through the
 * loader, down to single pixels. Each test fills the empty folder with Pack and then reads sprites
 * with SpriteAt and PixelOf. A test may pack again to see what a change affects. Where packing is
 * meant to fail, the complaints are searched for file and line, and the sound assets must still
 * load.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/assets/PackedFolder.h"
#include "engine/render/Picture.h"

namespace market {
namespace {

using testing::HasSubstr;
using Pixel = Picture::Pixel;

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

class PackerTest : public testing::Test {
 protected:
  SpritePtr SpriteAt(const std::string& name) { return assets.Require<Sprite>(std::string(kSpriteFolder) + name); }

  // In pixels from the sprite's top left corner.
  Pixel PixelOf(const std::string& name, int x, int y) { return Picture::Of(*SpriteAt(name)->texture).At(x, y); }

  PackedFolder folder;
  // Built before any package exists, so a test has to call Pack before its first load.
  Assets assets{folder.Package(), ""};
};

TEST_F(PackerTest, DrawsSpritesPremultipliedAndUpright) {
  ASSERT_TRUE(folder.Pack({{"art/Kit/a.svg", Sheet(R"(
    <symbol id="Flag" viewBox="-10 -20 20 40" data-slice="1 2 3 4">
      <rect x="-10" y="-20" width="20" height="20" fill="#F00"/><rect x="-10" width="20" height="20" fill="#00F"/>
    </symbol>
    <symbol id="Mist" viewBox="0 0 40 40" data-scale="0.5"><rect width="40" height="40" fill="#FFF" opacity=".4"/></symbol>
  )")}}));

  // Size and slice are in units of the drawing, while PixelOf counts texture pixels. Without
  // data-scale there are 1.5 pixels to a unit: the red half is 20 units high and covers rows 0 to
  // 29, and blue ends at row 59.
  EXPECT_EQ(SpriteAt("Kit/Flag")->size, (Vec2{20, 40}));
  EXPECT_EQ(SpriteAt("Kit/Flag")->slice, (Insets{1, 2, 3, 4}));
  EXPECT_EQ(PixelOf("Kit/Flag", 0, 0), kRed);
  EXPECT_EQ(PixelOf("Kit/Flag", 0, 29), kRed);
  EXPECT_EQ(PixelOf("Kit/Flag", 0, 30), kBlue);
  EXPECT_EQ(PixelOf("Kit/Flag", 29, 59), kBlue);
  // White at opacity .4 gives 0.4 * 255 = 102 in the colour channels as well as in alpha, which is
  // what premultiplied means. At scale 0.5 the 40 units become 20 pixels, so 19 is the last.
  EXPECT_EQ(PixelOf("Kit/Mist", 19, 19), (Pixel{102, 102, 102, 102}));
  EXPECT_EQ(SpriteAt("Kit/Mist")->texture->width, 20);
}

TEST_F(PackerTest, LooksForAnIdInTheOwnSheetThenInTheOthersThenAmongTheGradients) {
  const auto part = [](const char* id, const char* body) {
    return Format(R"(<symbol id="{0}">{1}</symbol>)", id, body);
  };
  // The part is moved to the corner (8, 8). The circles have radius 20 and so still cover pixel
  // (0, 0), about 11 units away.
  const auto user = [](const char* id, const char* used) {
    return Format(R"(<symbol id="{0}" viewBox="0 0 8 8"><use href="#{1}" x="8" y="8"/></symbol>)", id, used);
  };
  ASSERT_TRUE(folder.Pack({
      {"art/shared/parts.svg", Sheet(part("dot", R"(<circle r="20" fill="#F00"/>)") +
                                     part("far", R"(<use href="#dot"/>)") + Square("NoSprite", "red"))},
      {"art/Kit/a.svg", Sheet(part("dot", R"(<circle r="20" fill="#0F0"/>)") + user("Own", "dot") +
                              user("Borrowed", "far") + Square("Lit", "url(#soft-teal)", 200))},
  }));

  EXPECT_EQ(PixelOf("Kit/Own", 0, 0), kGreen);
  // "far" refers to "dot" from within the shared sheet, so it gets the red one there and not the
  // green one of the sheet that uses it.
  EXPECT_EQ(PixelOf("Kit/Borrowed", 0, 0), kRed);
  // A side of 200 units is 300 pixels, so row 150 lies halfway down the gradient.
  EXPECT_EQ(PixelOf("Kit/Lit", 5, 150), (Pixel{0x27, 0xB5, 0xA0, 255}));
  EXPECT_GT(PixelOf("Kit/Lit", 5, 0)[0], 0x60);
  EXPECT_FALSE(assets.Contains("Assets/Arts/Sprites/shared/NoSprite"));
}

TEST_F(PackerTest, RefusesToGuessBetweenTwoOtherSheets) {
  const std::string user = R"(<symbol id="User" viewBox="0 0 8 8"><use href="#Cloud"/></symbol>)";
  EXPECT_FALSE(folder.Pack({{"art/Day/day.svg", Sheet(Square("Cloud", "#FFF") + user)},
                            {"art/Night/night.svg", Sheet(Square("Cloud", "#000"))},
                            {"art/Story/story.svg", Sheet(user)}}));

  // Story has no Cloud of its own and finds two elsewhere, so the complaint names the user and
  // both candidates. Day takes its own Cloud and is packed although the run fails.
  for (const char* place : {"story.svg:1:", "day.svg", "night.svg"}) EXPECT_THAT(folder.Complaints(), HasSubstr(place));
  EXPECT_FALSE(assets.Contains("Assets/Arts/Sprites/Story/User"));
  EXPECT_TRUE(assets.Contains("Assets/Arts/Sprites/Day/User"));
}

TEST_F(PackerTest, FindsTheSolidAndVisiblePartsAndScalesDownWhatIsTooLarge) {
  ASSERT_TRUE(folder.Pack({{"art/Kit/a.svg", Sheet(Square("Huge", "red", 3000) + R"(
    <symbol id="Tee" viewBox="0 0 32 32" data-scale="1"><path d="M0 0H32V4H24V24H8V4H0Z"/></symbol>
    <symbol id="Veil" viewBox="0 0 8 8"><rect width="8" height="8" opacity=".99"/></symbol>
    <symbol id="Nothing" viewBox="0 0 8 8"><rect width="8" height="8" opacity="0"/></symbol>)")}}));

  EXPECT_LE(SpriteAt("Kit/Huge")->texture->width, 2048);
  EXPECT_EQ(SpriteAt("Kit/Huge")->texture->solid, (Rect{{0, 0}, {1, 1}}));
  // Rectangles are given by two corners as fractions of the texture. The stem of the T covers x 8
  // to 24 and y 0 to 24. The solid part stays one pixel inside its sides and bottom, but reaches
  // the top, where the shape meets the border of the image.
  EXPECT_EQ(SpriteAt("Kit/Tee")->texture->solid, (Rect{Vec2{9, 0} / 32, Vec2{23, 23} / 32}));
  // At opacity .99 a sprite counts as visible but not as solid.
  EXPECT_TRUE(SpriteAt("Kit/Veil")->texture->solid.Empty());

  EXPECT_EQ(SpriteAt("Kit/Huge")->texture->visible, (Rect{{0, 0}, {1, 1}}));
  EXPECT_EQ(SpriteAt("Kit/Tee")->texture->visible, (Rect{{0, 0}, Vec2{32, 24} / 32}));
  EXPECT_EQ(SpriteAt("Kit/Veil")->texture->visible, (Rect{{0, 0}, {1, 1}}));
  EXPECT_TRUE(SpriteAt("Kit/Nothing")->texture->visible.Empty());
}

TEST_F(PackerTest, RedrawsOnlyWhatAChangedPartTouches) {
  const std::string user = R"(<symbol id="A" viewBox="0 0 20 20"><use href="#Part"/></symbol>)";
  ASSERT_TRUE(folder.Pack({{"art/Kit/a.svg", Sheet(user + Square("B", "#0F0"))},
                           {"art/Other/a.svg", Sheet(Square("C", "#0FF"))},
                           {"art/shared/a.svg", Sheet(Square("Part", "#F00"))}}));
  const int cached = FileCount(folder.Cache()), packed = FileCount(folder.Package());

  ASSERT_TRUE(folder.Pack({{"art/shared/a.svg", Sheet(Square("Part", "#00F"))}}));
  EXPECT_EQ(PixelOf("Kit/A", 5, 5), kBlue);
  // Only A uses the part, so one drawing is added, while B and C come from the cache. The package
  // keeps its file count because the new texture takes the place of the old one.
  EXPECT_EQ(FileCount(folder.Cache()), cached + 1);
  EXPECT_EQ(FileCount(folder.Package()), packed);
}

TEST_F(PackerTest, ReportsEachBrokenAssetByLineAndPacksTheRest) {
  EXPECT_FALSE(folder.Pack({
      {"tables/Good.json", "[]"},
      {"tables/Bad.json", "[\n1,\n]"},
      {"templates/Bad.xml", "<node>\n<text>\n</node>"},
      {"templates/Stacks/All.xml", "<templates>\n<node/>\n<node name='One'/></templates>"},
      {"art/Kit/bad.svg", "<svg>\n<g"},
      {"art/Kit/mixed.svg",
       Sheet(Square("Good", "red") + "\n" + Square("Lost", "url(#soft-tael)") + "\n" + Square("Good", "red") +
             "\n<symbol id='Cut' viewBox='0 0 9 9' data-slice='5 0 5 0'/>" + "\n<symbol id='Flat' viewBox='0 0 9'/>")},
  }));

  for (const char* place : {"tables/Bad.json:3:", "templates/Bad.xml:3:", "All.xml:2:", "bad.svg:2:", "mixed.svg:2:",
                            "mixed.svg:3:", "mixed.svg:4:", "mixed.svg:5:"}) {
    EXPECT_THAT(folder.Complaints(), HasSubstr(place));
  }
  // The first Good survives its duplicate, and One is packed although its unnamed neighbour in the
  // same file is refused.
  for (const char* location : {"Good", "Assets/Arts/Prefabs/Stacks/One", "Assets/Arts/Sprites/Kit/Good"}) {
    EXPECT_NO_THROW(assets.LoadNow(location)) << location;
  }
}

}  // namespace
}  // namespace market
