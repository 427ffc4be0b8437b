/*
 * Builds node trees from small XML templates and checks the result, from parameters and styles to
 * copies and error messages. Define registers a named theme or template, and Build then
 * instantiates a tree that may refer to it, so the definitions have to come first.
 */
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace market {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using TemplateTest = EngineTest;

TEST_F(TemplateTest, IncludesTakeParametersOverridesAndChildren) {
  Define("Theme",
         R"(<theme><color name="ink" value="#55301E"/><style name="wide" size="300 40" color="ink"/></theme>)");
  Define(
      "Card",
      R"(<template tint="ink 0.5"><image color="${tint}" size="10"><node name="Body"><slot/></node></image></template>)");
  // The repeat takes its values in pairs, one for each variable: n = 1 with x = -50, then n = 2
  // with x = 50.
  Node& root = Build(R"(<node>
    <use template="Card" name="Plain"/>
    <use template="Card" name="Red" tint="#FF0000" size="20"><node name="Extra"/></use>
    <define name="Key" digit="0"><image name="Key${digit}" style="wide" color="#00FF00"/></define>
    <repeat var="n x" in="1 -50 2 50"><use template="Key" digit="${n}" pos="${x} 0"/></repeat>
  </node>)");

  // Without a tint of its own, the card falls back on its default "ink 0.5", the theme's colour at
  // half opacity.
  EXPECT_EQ(root.Find<Image>("Plain").GetColor(), Color::Hex(0x55301E, 0.5f));
  EXPECT_EQ(root.Find<Image>("Red").GetColor(), Color::Hex(0xFF0000));
  EXPECT_THAT(root.Find("Red").Size(), IsAt(20, 20));
  EXPECT_TRUE(root.TryFind("Red/Body/Extra"));
  // Key2 is centred at x = 50, and the style makes it 300 by 40, so its corner is at 50 + 150 =
  // 200 and 20.
  EXPECT_THAT(root.Find("Key2").CanvasRect().max, IsAt(200, 20));
  EXPECT_EQ(root.Find<Image>("Key1").GetColor(), Color::Hex(0x00FF00));
}

TEST_F(TemplateTest, ACopyIsAFreshInstanceInTheOriginalsPlace) {
  Node& root = Build(R"(<node><node name="Item" active="false"><image name="Icon"/></node></node>)");
  Node& item = root.Find("Item");
  item.SetX(40);
  item.Find("Icon").SetActive(false);
  // The copy takes over the item's own position and inactive state, but its children come from the
  // template again, so the icon switched off above is on in the copy.
  const Node& copy = item.Copy(root);
  EXPECT_FALSE(copy.Active());
  EXPECT_THAT(copy.Position(), IsAt(40, 0));
  EXPECT_TRUE(copy.Find<Image>("Icon").Active());
}

TEST_F(TemplateTest, MistakesNameTheFileAndLineAndLeaveNothingBehind) {
  // With an empty theme, neither the colour "mauve" nor the style "none" can be found.
  Define("Theme", "<theme/>");
  for (const char* mistake :
       {"<node", "<box/>", "<Nonsense/>", R"(<node sise="1"/>)", R"(<node size="big"/>)", R"(<image color="mauve"/>)",
        R"(<image sprite="No/Such"/>)", R"(<use template="Absent"/>)", R"(<use template="Test"/>)",
        R"(<node name="${unset}"/>)", R"(<node style="none"/>)", R"(<repeat var="a b" in="1"/>)",
        R"(<Animator><clip><track property="x" keys="1: 0, 0: 1"/></clip></Animator>)"}) {
    EXPECT_THAT([&] { Build(Format("<node>\n<node>{0}</node></node>", mistake)); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Prefabs/Test:2:")))
        << mistake;
    EXPECT_EQ(Stage::Root().ChildCount(), 0) << mistake;
  }
}

}  // namespace
}  // namespace market
