/*
 * Drives the UI controls with simulated input on small trees built from XML, then checks what they
 * report. Coordinates start at the middle of the screen with y upwards, so a control without a
 * position lies under {0, 0}. The fixture counts button clicks across the gestures of a test.
 */
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

namespace market {
namespace {

class ControlsTest : public EngineTest {
 protected:
  Node& BuildCounting(std::string_view xml) {
    Node& root = Build(xml);
    // Inactive nodes are searched too, because one table row hides its button under a node that is
    // not active.
    root.GetBelow<Button>(Inactive::Include)->Clicked.Connect(root, [this] { ++clicks; });
    return root;
  }

  int clicks = 0;
};

TEST_F(ControlsTest, WhatATapAtTheMiddleReaches) {
  // The padded button spans x 20 to 40, and 26 more on each side reaches -6, so the tap lands. The
  // turned one covers y -40 to 160. The clipped one would span x -100 to 300, but its parent lets
  // through only 75 to 125.
  const std::pair<const char*, int> cases[] = {
      {R"(<node><button size="80"/><image size="200"/></node>)", 1},
      {R"(<node><button size="80"/><image size="200" hit="true"/></node>)", 0},
      {R"(<node><button size="80"/><node input="false"><image size="200" hit="true"/></node></node>)", 1},
      {R"(<button size="80" opacity="0"><node size="20" hit="true"/></button>)", 1},
      {R"(<button size="80" enabled="false"/>)", 0},
      {R"(<node active="false"><button size="80"/></node>)", 0},
      {R"(<node scale="0"><button size="80"/></node>)", 0},
      {R"(<button size="20" pos="30 0" pad="26"/>)", 1},
      {R"(<button size="200 20" pos="0 60" rotation="90"/>)", 1},
      {R"(<node size="50" pos="100 0" clip="true"><button size="400"/></node>)", 0},
  };
  for (const auto& [xml, expected] : cases) {
    Node& root = BuildCounting(xml);
    Tap({0, 0});
    EXPECT_EQ(std::exchange(clicks, 0), expected) << xml;
    root.Destroy();
  }
}

TEST_F(ControlsTest, APressClicksOnlyIfItEndsOnTheSameLivingButton) {
  Node& button = BuildCounting(R"(<button size="80"/>)");
  // The button reaches 40 from its centre, so a release at 30 still clicks and one at 200 does
  // not.
  Drag({0, 0}, {30, 0});
  Drag({0, 0}, {200, 0});
  Drag({200, 0}, {0, 0});
  EXPECT_EQ(clicks, 1);

  input.PointerDown({0, 0});
  button.Destroy();
  Frame();
  input.PointerUp({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AListGlidesSpringsBackAndTakesDragsFromItsButtons) {
  auto& list = *BuildCounting(R"(<node size="400"><ScrollView viewport=""/>
    <node name="Content" size="400 2000"><button anchor="fill"/></node></node>)")
                    .Get<ScrollView>();
  Drag({0, -100}, {0, 100});
  const float released = list.Offset();
  EXPECT_NEAR(released, 200, 25);
  Wait(4);
  EXPECT_GT(list.Offset(), released + 200);
  EXPECT_EQ(clicks, 0);

  list.ScrollTo(0);
  Drag({0, 100}, {0, -100});
  // Past its start the list gives way less than the pointer moves: a drag of 200 may show only as
  // 20 to 150.
  EXPECT_THAT(list.Offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
  Wait(1);
  EXPECT_NEAR(list.Offset(), 0, 0.02f);

  input.Wheel({0, -100});
  // The wheel stops at the end, which is content less viewport: 2000 - 400 = 1600.
  EXPECT_NEAR(list.Offset(), 1600, 0.02f);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, TogglesAndSlidersFollowThePointer) {
  Node& root = Build(R"(<node>
    <node name="Tick" size="80" pos="0 200"><Toggle/><image name="Checkmark"/></node>
    <node name="Bar" size="200 40"><Slider max="10" whole="true" handle="Knob"/><image name="Knob"/></node></node>)");
  Tap({0, 200});
  EXPECT_TRUE(root.Find("Tick/Checkmark").Active());
  // The bar runs from -100 to 100, so x 43 means 143 / 200 * 10 = 7.15, made whole as 7. The knob
  // then sits at 0.7 * 200 - 100 = 40. Leaving the bar vertically does not end the drag.
  Drag({-90, 0}, {43, 300});
  EXPECT_EQ(root.Find<Slider>("Bar").Value(), 7);
  EXPECT_THAT(root.Find("Bar/Knob").Position(), IsAt(40, 0));
}

TEST_F(ControlsTest, LayoutsNestAndCloseGaps) {
  Node& column = Build(R"(<node size="300 0" pivot="top"><Column spacing="10" padding="5" align="top" fit="height"/>
    <node name="Grid"><Grid columns="2" spacing="4" fit="both"/><repeat var="n" in="1..3"><node name="${n}" size="50"/></repeat></node>
    <node name="Last" size="100 20"/></node>)");
  Frame();
  // Padding 5, two grid rows 50 + 4 + 50, spacing 10, the last node 20 and padding 5 add up to
  // 144.
  EXPECT_THAT(column.Size(), IsAt(300, 144));
  EXPECT_THAT(column.Find("Grid/3").CanvasPosition(), IsAt(-27, -84));

  column.Find("Grid/1").SetActive(false);
  Frame();
  // The two cells left share one row, so the grid shrinks to 50 high and the last node rises to
  // -(5 + 50 + 10 + 10) = -75.
  EXPECT_THAT(column.Find("Grid/3").CanvasPosition(), IsAt(27, -30));
  EXPECT_THAT(column.Find("Last").CanvasPosition(), IsAt(0, -75));
}

TEST_F(ControlsTest, AFilledNineSliceKeepsItsEnds) {
  const auto pill = std::make_shared<Sprite>();
  pill->size = {40, 20};
  pill->slice = {10, 0, 10, 0};
  pill->uv = {{0, 0}, {1, 1}};
  assets[std::string(kSpriteFolder).append("Pill")] = pill;
  auto& bar = *Build(R"(<image sprite="Pill" size="200 20" pivot="left" fill="0.5"/>)").Get<Image>();

  const auto& vertices = bar.GetMesh().vertices;
  ASSERT_EQ(vertices.size(), 12u);
  // Half of 200 ends the bar at x 100. Its right end keeps its width of 10 and starts at 90
  // instead of being cut off, so the third quad begins there and still reaches the sprite's far
  // corner.
  EXPECT_THAT(vertices[8].position, IsAt(90, -10));
  EXPECT_THAT(vertices[10].uv, IsAt(1, 1));
  bar.SetFill(std::nanf(""));
  EXPECT_TRUE(bar.GetMesh().vertices.empty());
}

}  // namespace
}  // namespace market
