/*
 * Builds single widgets from markup and checks what they would show: cell places, text, node
 * sizes, and the vertices of their meshes. The list tests work out where each item belongs and
 * compare that with the recycled cells. The typewriter tests read the alpha of each character from
 * the text mesh. Callbacks leave their names in the fixture's notes, so order and repetition can
 * be compared as well.
 */
#include "engine/text/Text.h"
#include "engine/ui/ScrollView.h"
#include "framework/FrameworkTest.h"
#include "framework/ui/effects/CircleImage.h"
#include "framework/ui/effects/TypeWriterText.h"
#include "framework/ui/effects/TypewriterEffect.h"
#include "framework/ui/widgets/ButtonSelect.h"
#include "framework/ui/widgets/LoopList.h"
#include "framework/ui/widgets/ProgressBar.h"
#include "framework/ui/widgets/SelectGroup.h"

namespace market {
namespace {

class WidgetTest : public FrameworkTest {
 protected:
  // Puts the size text into the root tag as it stands, so a caller may pass a fixed size or an
  // anchor. The attributes go to the LoopList in the same way.
  static LoopList& BuildList(std::string_view size, bool horizontal, std::string_view attributes) {
    constexpr char kList[] = R"(<node {0}>
      <node name="Viewport" anchor="fill"><node name="Content"><node name="Item" size="100"/></node></node>
      <ScrollView horizontal="{1}"/><LoopList {2}/>
    </node>)";
    return Build(Format(kList, size, horizontal ? "true" : "false", attributes)).Find<LoopList>("");
  }

  // The items whose place lies in the viewport, but which no cell shows there.
  static std::vector<int> Blanks(const LoopList& list, bool horizontal, int across, float pitch) {
    const Rect view = list.Find("Viewport").CanvasRect(), content = list.Find("Viewport/Content").CanvasRect();
    std::vector<int> blanks;
    for (int i = 0; i < list.ItemCount(); ++i) {
      // The x of a slot counts across the scrolling direction and the y along it. Item 7 with 3
      // across and a pitch of 110 has slot (110, 220), so its corner lies at (110, -220) from the
      // content's top left, or (220, -110) in a horizontal list.
      const Vec2 slot = Vec2{static_cast<float>(i % across), static_cast<float>(i / across)} * pitch;
      const Vec2 corner = content.At({0, 1}) + (horizontal ? Vec2{slot.y, -slot.x} : Vec2{slot.x, -slot.y});
      // A cell hangs 100 down and 100 right from its corner. Items wholly outside the view need no
      // cell.
      if (!view.Overlaps({corner - Vec2{0, 100}, corner + Vec2{100, 0}})) continue;
      const Node* cell = list.GetItemIndex(i);
      // Cells are recycled, so one that exists may be hidden or still carry another item's index.
      const bool shown = cell && cell->Active() && cell->Get<LoopListItem>()->Index == i;
      if (!shown || (cell->CanvasPosition() - corner).Length() > 0.1f) blanks.push_back(i);
    }
    return blanks;
  }

  static std::vector<float> Alphas(const Node& node) {
    std::vector<float> alphas;
    const auto& vertices = node.GetGraphic()->GetMesh().vertices;
    // A drawn character is a quad of four vertices, and the first stands for its alpha.
    for (size_t i = 0; i < vertices.size(); i += 4) alphas.push_back(vertices[i].color.a);
    return alphas;
  }
};

TEST_F(WidgetTest, ALoopListHasNoBlankRowsWhereverItJumps) {
  for (const bool horizontal : {false, true}) {
    for (const int across : {1, 3}) {
      LoopList& list = BuildList(R"(size="450")", horizontal, Format(R"(count="{0}" spacing="10")", across));
      list.Fill<LoopListItem>(500, {});
      // 1e6 lies far beyond the end of the content, and 164 then jumps back close to the start.
      for (const float offset : {0.0f, 37.0f, 9000.0f, 9055.0f, 1e6f, 164.0f}) {
        list.Find<ScrollView>("").ScrollTo(offset);
        Frame();
        EXPECT_THAT(Blanks(list, horizontal, across, 110), IsEmpty()) << horizontal << across << " " << offset;
      }
      // The extra child is the template. A view of 450 at a pitch of 110 touches at most five
      // rows, so seven rows of cells suffice for 500 items.
      EXPECT_EQ(list.Find("Viewport/Content").ChildCount(), 1 + across * 7);
    }
  }
}

TEST_F(WidgetTest, ALoopListGrowsWithTheWindowAndHidesCellsBeyondItsCount) {
  LoopList& list = BuildList(R"(anchor="fill")", false, "");
  list.Fill<LoopListItem>(100, {});
  // The window grows after the cells were made, so the list has to add some without a new Fill.
  app->SetWindowSize({720, 1600});
  Frame();
  EXPECT_THAT(Blanks(list, false, 1, 100), IsEmpty());

  list.Fill<LoopListItem>(2, {});
  // Surplus cells are hidden, and the search passes over hidden ones. The content shrinks to 2 x
  // 100.
  EXPECT_EQ(list.node().GetAllBelow<LoopListItem>().size(), 2);
  EXPECT_EQ(list.Find("Viewport/Content").Size().y, 200);
}

TEST_F(WidgetTest, ASelectGroupHidesSpareItemsAndReusesThem) {
  auto& group = Build(R"(<node><node name="Item"/><SelectGroup/></node>)").Find<SelectGroup>("");
  group.Fill<SelectItem>(3, [&](int, SelectItem& item) { notes.push_back(item.node().Name()); });
  group.SetItemCount(1);
  EXPECT_EQ(group.node().GetAllBelow<SelectItem>().size(), 1);
  group.SetItemCount(2);
  // Each change of count runs the callback again from item 0: three items, then one, then two.
  EXPECT_THAT(notes, ElementsAre("Item_0", "Item_1", "Item_2", "Item_0", "Item_0", "Item_1"));
  // Three items and the template: shrinking destroyed nothing and growing again created nothing.
  EXPECT_EQ(group.node().ChildCount(), 4);
}

TEST_F(WidgetTest, ABarClampsItsFillAndPointButNotItsText) {
  Node& node = Build(R"(<node scale="0">
    <image name="Fill" size="200 20" pos="10 0"/><node name="Point" pos="0 7"/><text name="Text"/><ProgressBar/>
  </node>)");
  auto& bar = node.Find<ProgressBar>("");
  // The fill is 200 wide around x 10, so the point runs from -90 to 110; 0.5 gives -90 + 100 = 10.
  // Text is cut, not rounded, so 0.999 reads 99%, and it may pass 100%. A NaN counts as 0. The
  // root's scale of 0 must not disturb these local positions.
  const std::tuple<float, float, const char*> cases[] = {
      {0.5f, 10, "50%"}, {0.999f, 109.8f, "99%"}, {1.2f, 110, "120%"}, {NAN, -90, "0%"}};
  for (const auto& [progress, x, text] : cases) {
    bar.SetProgress(progress);
    EXPECT_THAT(node.Find("Point").Position(), IsAt(x, 7));
    EXPECT_EQ(node.Find<Text>("Text").GetText(), text);
  }

  bar.SetTarget(0.5f, Note("half"));
  bar.SetTarget(1, Note("full"));
  // A new target first brings the bar to the one it replaces, so the fill is at 0.5 before a frame
  // has run.
  EXPECT_EQ(bar.FillAmount(), 0.5f);
  Wait(2.1);
  EXPECT_THAT(notes, ElementsAre("half", "full"));
}

TEST_F(WidgetTest, ATabTakesTheSizeOfItsLookAndKeepsItWhileLocked) {
  auto& tab = Build(R"(<node>
    <node name="Image_0" size="80"/><node name="Image_1" size="100"/><node name="lock"/><ButtonSelect/>
  </node>)")
                  .Find<ButtonSelect>("");
  tab.SetSelect(true, false);
  // A deselect that arrives together with the lock is ignored: the tab stays selected at the size
  // of Image_1.
  tab.SetSelect(false, true);
  EXPECT_TRUE(tab.Selected());
  EXPECT_TRUE(tab.Find("lock").Active());
  EXPECT_THAT(tab.node().Size(), IsAt(100, 100));
}

TEST_F(WidgetTest, OnlyOnePressInATenthOfASecondGetsThrough) {
  Node& button = Build(R"(<button size="100"><DisableMultiTouch/></button>)");
  button.Find<Button>("").Clicked.Connect(owner, Note("click"));
  Wait(1);
  Tap(button);
  // With no wait since the first tap, this one is swallowed. The tap after 0.1 s counts, which
  // makes two.
  Tap(button);
  Wait(0.1);
  Tap(button);
  EXPECT_EQ(notes.size(), 2);
}

TEST_F(WidgetTest, TheTypewriterShowsOneDrawnCharacterATick) {
  Node& node = Build(R"(<text size="600 100"><TypewriterEffect/></text>)");
  auto& writer = node.Find<TypewriterEffect>("");
  Wait(1);
  writer.PlayAni("欢<color=#FF0000>迎</color>你", 0.49f, Note("done"));
  // A call during a running reveal is dropped together with its callback. The colour tag does not
  // count as characters, so three are drawn: at 0.49 s a tick, two are visible after 0.6 s and the
  // end is reported by 1.1 s.
  writer.PlayAni("插话", 0.1f, Note("interrupted"));
  EXPECT_THAT(Alphas(node), ElementsAre(0, 0, 0));
  Wait(0.6);
  EXPECT_THAT(Alphas(node), ElementsAre(1, 1, 0));
  EXPECT_THAT(notes, IsEmpty());
  Wait(0.5);
  EXPECT_THAT(Noted(), ElementsAre("done"));

  // A text that grows under a running reveal, which is then skipped.
  writer.PlayAni("好", 1, Note("skipped"));
  node.Find<Text>("").SetText("好好好好");
  EXPECT_THAT(Alphas(node), ElementsAre(0, 0, 0, 0));
  // Skipping shows the characters added meanwhile too and reports the end once, even though time
  // runs on afterwards.
  writer.ShowText();
  EXPECT_THAT(Alphas(node), ElementsAre(1, 1, 1, 1));
  Wait(3);
  EXPECT_THAT(notes, ElementsAre("skipped"));
}

TEST_F(WidgetTest, TheFadingTypewriterTakesTenStepsACharacter) {
  Node& node = Build(R"(<text size="600 100"><TypewriterEffect fade="true"/></text>)");
  Wait(2);
  node.Find<TypewriterEffect>("").PlayAni("你好", 1, Note("done"));
  Wait(5 / 60.0);
  // Five frames are five of the ten steps, so the first character stands at half alpha and the
  // second has not begun.
  EXPECT_THAT(Alphas(node), ElementsAre(testing::FloatEq(0.5f), 0));
  Wait(2.1);
  EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(WidgetTest, ThePlainWriterDoesNotCountTags) {
  Node& node = Build(R"(<text size="600 100"><TypeWriterText/></text>)");
  auto& writer = node.Find<TypeWriterText>("");
  writer.StartWriter("你<size=9>好</size>", 2, Note("done"));
  // Two seconds are shared by the two characters outside the tag, one second each.
  EXPECT_EQ(writer.CalculateInverval(2), 1);
  EXPECT_EQ(node.Find<Text>("").GetText(), "你");
  writer.OverWriter();
  Wait(30);
  EXPECT_EQ(node.Find<Text>("").PlainText(), "你好");
  EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(WidgetTest, ACircleClosesOnlyWhenFull) {
  // A full disc is a centre plus 20 rim points, and its 20th triangle leads back to the first rim
  // point. Half a disc has 10 rim points and 9 triangles, with nothing to close. A ring has 20
  // points on each edge and two triangles per segment.
  const std::tuple<const char*, size_t, size_t> cases[] = {
      {"", 21, 20}, {R"(percent="0.5")", 11, 9}, {R"(percent="0")", 1, 0}, {R"(disc="false" thickness="80")", 40, 40}};
  for (const auto& [attributes, vertices, triangles] : cases) {
    const Node& node = Build(Format(R"(<node size="100"><CircleImage {0}/></node>)", attributes));
    const Mesh& mesh = node.GetGraphic()->GetMesh();
    EXPECT_EQ(mesh.vertices.size(), vertices) << attributes;
    EXPECT_EQ(mesh.indices.size(), triangles * 3) << attributes;
    EXPECT_THAT(mesh.indices, testing::Each(testing::Lt(vertices)));
    // This holds for the ring too: a thickness of 80 exceeds the radius of 50, so its inner edge
    // collapses into the centre.
    EXPECT_THAT(mesh.vertices[0].position, IsAt(0, 0));
  }
}

}  // namespace
}  // namespace market
