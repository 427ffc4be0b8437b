/*
 * Taps and types into a text field and checks its value, its visible text, its caret and its
 * signals. BuildField() makes the field with its two text children and records each Changed and
 * EditEnded signal in a list. A test sends input through the fixture, mostly after a tap to start
 * editing, and compares these lists or Shown() with what is expected.
 */
#include "engine/text/TextField.h"

#include "engine/device/Device.h"
#include "support/TextTest.h"

namespace market {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TextFieldTest : public TextTest {
 protected:
  // Its characters are 20 wide and start at x = -100.
  TextField& BuildField(std::string_view attributes = "") {
    Node& node = Build(Format(R"(
      <node size="200 60">
        <TextField {0}/>
        <text name="Text" anchor="fill" align="left" fontsize="20" shrink="false"/>
        <text name="Placeholder">请输入</text>
      </node>)",
                              attributes));
    TextField& field = *node.Get<TextField>();
    field.Changed.Connect(field, [this](const std::string& text) { changes.push_back(text); });
    field.EditEnded.Connect(field, [this](const std::string& text) { endings.push_back(text); });
    return field;
  }

  static std::string Shown(const TextField& field) { return field.Find<Text>("Text").PlainText(); }

  Device device;
  std::vector<std::string> changes, endings;
};

TEST_F(TextFieldTest, EditsAtTheCaretInCodePoints) {
  TextField& field = BuildField("limit='4'");
  // Nothing has been tapped yet, so this text goes nowhere.
  input.TextInput("无");
  EXPECT_TRUE(field.Find("Placeholder").Active());

  Tap({0, 0});
  // The field is still empty, so this must not report a change.
  input.KeyDown(Key::Backspace);
  input.TextInput("旬旺");
  EXPECT_FALSE(field.Find("Placeholder").Active());
  // The gap between the two characters is at -100 + 20 = -80, the nearest place for the caret.
  Tap({-78, 0});
  // The limit of 4 leaves room for two of the three characters, and the next input finds no room
  // at all. Refused input reports no change.
  input.TextInput("一二三");
  input.TextInput("满");
  input.KeyDown(Key::Backspace);
  input.KeyDown(Key::Home);
  input.KeyDown(Key::Delete);
  input.KeyDown(Key::End);
  input.KeyDown(Key::Delete);
  EXPECT_THAT(changes, ElementsAre("旬旺", "旬一二旺", "旬一旺", "一旺"));
  EXPECT_THAT(endings, IsEmpty());
}

TEST_F(TextFieldTest, EndsEditingOnceForEnterAPressElsewhereOrHiding) {
  TextField& field = BuildField();
  // Hiding comes last, because the field stays hidden afterwards.
  const Action ways[] = {[&] { input.KeyDown(Key::Enter); }, [&] { Tap({0, 300}); }, [&] { field.SetActive(false); }};
  for (const Action& leave : ways) {
    // This is to the right of the text, so the caret goes to the end and each round adds one more
    // "a". The "b" typed after leaving must not arrive.
    Tap({90, 0});
    input.TextInput("a");
    leave();
    input.TextInput("b");
    Frame();
  }
  EXPECT_THAT(endings, ElementsAre("a", "aa", "aaa"));
}

TEST_F(TextFieldTest, FiltersWhatIsPastedAndNeverReadsTags) {
  Device::SetClipboard("<size=9>1\r\n2");
  // Line breaks are dropped in both cases. The second field first filters out the digits 9, 1 and
  // 2, and then the limit keeps two of them.
  for (const auto& [attributes, kept] : {std::pair{"", "<size=9>12"}, {"digits='true' limit='2'", "91"}}) {
    TextField& field = BuildField(attributes);
    Tap({0, 0});
    input.KeyDown(Key::Paste);
    EXPECT_EQ(field.GetText(), kept);
    EXPECT_EQ(Shown(field), kept);
  }
}

TEST_F(TextFieldTest, ShowsACompositionWithoutTakingIt) {
  TextField& field = BuildField();
  field.SetText("超市");
  Tap({-99, 0});
  input.Composition("wang");
  // While a composition is open, Enter belongs to it and does not end the editing.
  input.KeyDown(Key::Enter);
  EXPECT_EQ(Shown(field), "wang超市");
  EXPECT_EQ(field.GetText(), "超市");

  input.TextInput("旺");
  EXPECT_EQ(Shown(field), "旺超市");
  // The caret stands behind the one accepted character, at -100 + 20.
  EXPECT_THAT(field.CaretRect().Center(), IsAt(-80, 0));
}

TEST_F(TextFieldTest, ScrollsALongValueWithTheCaret) {
  TextField& field = BuildField();
  Tap({0, 0});
  input.TextInput("一二三四五六七八九十百千");
  // The field is 200 wide and shows ten characters of 20. With the caret at the end the first two
  // of twelve are scrolled out.
  EXPECT_EQ(Shown(field), "三四五六七八九十百千");
  input.KeyDown(Key::Home);
  EXPECT_EQ(Shown(field), "一二三四五六七八九十");
}

TEST_F(TextFieldTest, IgnoresThePlayerWhileDisabled) {
  BuildField().SetInteractable(false);
  Tap({0, 0});
  input.TextInput("a");
  EXPECT_THAT(changes, IsEmpty());
}

}  // namespace
}  // namespace market
