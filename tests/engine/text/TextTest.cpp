/*
 * Checks how marked-up text is read, broken into lines, shrunk, aligned and turned into a mesh of
 * glyphs. BuildText() makes a text component from attributes and content, LinesOf() runs the line
 * breaking without any node, and InkOf() measures where the mesh really lies. Chinese characters
 * are as wide as the font size, which makes the expected numbers easy to work out.
 */
#include "support/TextTest.h"

#include "engine/render/DrawList.h"

namespace market {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Rect InkOf(Text& text) {
  const auto& vertices = text.GetMesh().vertices;
  // Starts from the first vertex and not from an empty rectangle, which would pull the origin into
  // the box. A text without vertices throws here.
  Rect box{vertices.at(0).position, vertices.at(0).position};
  for (const Vertex& vertex : vertices) box = box.Union({vertex.position, vertex.position});
  return box;
}

// Each Chinese character is 10 wide.
std::vector<std::string> LinesOf(std::string_view text, float width) {
  const RichText content = RichText::Read(text, true);
  std::vector<std::string> lines;
  for (const auto& line : TextLayout::Of(content, {.fontSize = 10, .wrapWidth = width}).lines) {
    // The end is exclusive, and the positions count code points, not bytes.
    lines.push_back(EncodeUtf8(content.characters.substr(line.first, line.end - line.first)));
  }
  return lines;
}

TEST_F(TextTest, ReadsOnlyWellFormedTags) {
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#ff0000>红</color><size=30>大</size>", "红大"},
      {"<color=red>未闭合", "未闭合"},
      {"甲\r\n乙\r丙", "甲\n乙\n丙"},
      {"1<2 <<size=9>3>", "1<2 <3>"},
      {"<color=#12345g><size=-1><size=nan><sizes=3><b>", "<color=#12345g><size=-1><size=nan><sizes=3><b>"},
  };
  // A tag without its end still works and disappears, all kinds of line break become one, and
  // anything malformed or unknown stays as ordinary text.
  for (const auto& [written, read] : cases) EXPECT_EQ(BuildText("", written).PlainText(), read);

  Text& name = BuildText("", "<size=99>店");
  // Plain text keeps its tags as characters, as a name typed by a player would need.
  name.SetPlainText("<size=99>店");
  EXPECT_EQ(name.PlainText(), "<size=99>店");
  EXPECT_EQ(BuildText("rich='false'", "<size=99>店").PlainText(), "<size=99>店");
  EXPECT_EQ(Build("<text>上\\n下</text>").Get<Text>()->GetText(), "上\n下");
}

TEST_F(TextTest, NestedTagsColourAndSizeTheirOwnCharacters) {
  Text& text =
      BuildText("fontsize='20' color='#00FF0080'", "<color=red>甲<color=#0000FF>乙</color>丙</color><size=50>丁");
  const auto& vertices = text.GetMesh().vertices;
  const float alpha = text.GetColor().a;
  // Each character has four vertices, so 0, 4, 8 and 12 begin the four characters. A tag sets the
  // colour but keeps the text's own opacity, and the end of the inner tag brings back the outer
  // red.
  EXPECT_EQ(vertices.at(0).color, Color::Hex(0xFF0000, alpha));
  EXPECT_EQ(vertices.at(4).color, Color::Hex(0x0000FF, alpha));
  EXPECT_EQ(vertices.at(8).color, Color::Hex(0xFF0000, alpha));
  EXPECT_EQ(vertices.at(12).color, text.GetColor());
  // Three characters of 20 and one of 50 are 110 wide, and the tallest sets the height.
  EXPECT_THAT(text.PreferredSize(), IsAt(110, 50));
}

TEST_F(TextTest, BreaksLinesAsAChineseReaderExpects) {
  // Four characters fit, but then the comma would begin the second line, so the character before
  // it moves down as well.
  EXPECT_THAT(LinesOf("欢迎光临，请进", 40), ElementsAre("欢迎光", "临，请进"));
  // An opening bracket may not end a line, so it moves down with its contents.
  EXPECT_THAT(LinesOf("今天买（苹果）", 40), ElementsAre("今天买", "（苹果）"));
  // A number is kept in one piece, unless it is too long for a whole line, as in the next case.
  EXPECT_THAT(LinesOf("一共是12.50元", 40), ElementsAre("一共是", "12.50元"));
  EXPECT_THAT(LinesOf("888888888888", 40), ElementsAre("888888", "888888"));
  EXPECT_THAT(LinesOf("甲乙", 1), ElementsAre("甲", "乙"));
  // A width of 0 means no wrapping. Empty lines count, even the one after a final line break.
  EXPECT_THAT(LinesOf("甲\n\n乙丙丁戊己\n", 0), ElementsAre("甲", "", "乙丙丁戊己", ""));
}

TEST_F(TextTest, ShrinksBeforeItOverflows) {
  struct Case {
    const char* attributes;
    bool overflows;
    float widest;
  };
  // Four characters of 30 are 120 wide. By default they shrink to no less than 21, which gives 84
  // and is too wide for 80, while a floor of 18 lets them fit at 20. A height of 10 also forces
  // the smallest size, wrapping puts two on a line of 60, and a size of 0 sets no limit.
  for (const auto& [attributes, overflows, widest] : {
           Case{"size='120 30'", false, 120},
           Case{"size='90 30'", false, 90},
           Case{"size='80 30'", true, 84},
           Case{"size='80 30' shrink='18'", false, 80},
           Case{"size='90 30' shrink='false'", true, 120},
           Case{"size='120 10'", true, 84},
           Case{"size='60 80' wrap='true'", false, 60},
           Case{"size='0 0'", false, 120},
       }) {
    Text& text = BuildText(Format("fontsize='30' {0}", attributes), "国国国国");
    EXPECT_EQ(text.Overflows(), overflows) << attributes;
    // The ink is a little narrower than the characters' full width, hence the tolerance.
    EXPECT_NEAR(InkOf(text).Width(), widest, 5) << attributes;
  }
}

TEST_F(TextTest, FitResizesItsNodeAtOnce) {
  Text& label = BuildText("fontsize='20' size='10 44' fit='width'", "三个字");
  EXPECT_THAT(label.node().Size(), IsAt(60, 44));
  label.SetFontSize(30);
  EXPECT_THAT(label.node().Size(), IsAt(90, 44));

  Text& bubble = BuildText("fontsize='20' spacing='1.5' size='100 0' wrap='true' fit='both'", "短句");
  EXPECT_THAT(bubble.node().Size(), IsAt(40, 20));
  bubble.SetText("这一句话有八个字");
  // Five characters of 20 fit into 100, so there are two lines, and the height is 20 + 20 * 1.5 =
  // 50.
  EXPECT_THAT(bubble.node().Size(), IsAt(100, 50));

  Text& page = BuildText("fontsize='20' spacing='1.5' size='160 0' wrap='true' fit='height'", "这一句话有八个字");
  // Changing the width alone must lay the text out again: three characters a line make three
  // lines, 20 + 2 * 30 = 80 high.
  page.node().SetSize({60, 20});
  EXPECT_THAT(page.node().Size(), IsAt(60, 80));
}

TEST_F(TextTest, CentresCharactersAndDigitsAndAlignsToEdges) {
  for (const char* font : {"body", "number"}) {
    for (const char* content : {"国", "808"}) {
      Text& text = BuildText(Format("font='{0}' fontsize='40' size='200 100'", font), content);
      EXPECT_NEAR(InkOf(text).Center().y, 0, 2) << font << content;
    }
  }
  const Rect corner = InkOf(BuildText("fontsize='40' size='200 100' align='top-right'", "国"));
  // The node is centred on the origin, so its top right corner is at (100, 50).
  EXPECT_NEAR(corner.max.x, 100, 3);
  EXPECT_NEAR(corner.max.y, 50, 3);
}

TEST_F(TextTest, HasFourVerticesForEachDrawnCharacterAndNoWorkWhenUnchanged) {
  Text& text = BuildText("outline='#000000' font='number'", "<color=red>1 万</color>\n\u3000龘😀");
  // The space, the wide space and the line break draw nothing, which leaves four characters. The
  // outline adds no vertices.
  EXPECT_EQ(text.GetMesh().vertices.size(), 4 * 4);

  stage.TakeChanged();
  text.SetText(std::string(text.GetText()));
  EXPECT_FALSE(stage.TakeChanged());
}

TEST_F(TextTest, MakesGlyphsForTheScaleAtWhichItRestsAndNotForATween) {
  Text& text = BuildText("fontsize='30'", "旺");
  DrawList list;
  const auto drawUntilStill = [&] {
    // TakeChanged() also clears the mark, so the loop goes on only while building the list asks
    // for yet another picture. Five frames are the most it may take.
    for (int frame = 0; frame < 5 && stage.TakeChanged(); ++frame) list.Build();
    EXPECT_FALSE(stage.TakeChanged());
  };

  for (int step = 1; step <= 100; ++step) {
    text.node().SetScale(static_cast<float>(step) / 50);
    list.Build();
  }
  // A hundred different scales went by, and a set of glyphs for each would fill the atlas.
  EXPECT_LE(fonts.GlyphCount(), 2);

  text.node().SetScale(0.8f);
  stage.Resize({540, 960});
  drawUntilStill();
  // The node's scale of 0.8 times the window's 540 / 720 = 0.75 gives 0.6.
  EXPECT_FLOAT_EQ(text.GetMesh().glyphScale, 0.6f);
  // At rest, the corners lie on whole pixels.
  for (const auto& point : list.Patches()[0].Batches()[0].points) {
    EXPECT_THAT(point.position, IsAt(std::round(point.position.x), std::round(point.position.y)));
  }
}

TEST_F(TextTest, NamesAFontThatCannotBeRead) {
  EXPECT_THAT([] { Fonts("nowhere"); }, ThrowsMessage<std::runtime_error>(HasSubstr("nowhere/body.ttc")));
}

}  // namespace
}  // namespace market
