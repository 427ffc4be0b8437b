/*
 * Lets the player edit a line held as code points, with the caret as an index between them. Input
 * drives it: selection starts and ends editing, and keys, typed text and compositions come in
 * while the node is selected. An edit runs through Replace, MoveCaret and Refresh, which rebuilds
 * the label from the value with the composition inserted at the caret. The label holds just the
 * part from _firstShown on that fits, so its indices and the value's differ by _firstShown.
 */
#include "engine/text/TextField.h"

#include "engine/core/Clock.h"
#include "engine/device/Device.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"

namespace market {
namespace {

constexpr float kBarThickness = 2.5f;
constexpr double kBlinkSeconds = 1.1;

// Line feeds and the Unicode line and paragraph separators count too, so pasted paragraphs become
// one line.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029; }

// The bar is a child of the label's node, so the label's CaretRect, given in that node's space,
// can place it without conversion.
Node& AddBar(const Text& label, std::string name) {
  Node& bar = label.node().AddChild(std::move(name));
  bar.Add<Image>().SetColor(label.GetColor());
  bar.SetActive(false);
  return bar;
}

void Place(Node& bar, const Rect& rect) {
  bar.SetSize(rect.Size());
  bar.SetPosition(rect.Center());
}

}  // namespace

REGISTER_COMPONENT(TextField);

void TextField::Configure(const Attributes& attributes) {
  attributes.Read("text", _textPath);
  attributes.Read("placeholder", _placeholderPath);
  attributes.Read("limit", _limit);
  attributes.Read("digits", _digits);
}

void TextField::OnCreate() {
  Control::OnCreate();
  _label = &Find<Text>(_textPath);
  _placeholder = node().TryFind(_placeholderPath);
  _caretBar = &AddBar(*_label, "Caret");
  _underline = &AddBar(*_label, "Underline");
  // Set directly and not through Replace, so the label's initial text raises no Changed. The bars
  // must exist by now, because MoveCaret ends in Refresh.
  _value = Accepted(_label->GetText(), _limit);
  MoveCaret(Length());
}

void TextField::SetText(std::string_view text) {
  _composition.clear();
  Replace(0, Length(), Accepted(text, _limit));
}

void TextField::SetLimit(int limit) {
  _limit = limit;
  SetText(GetText());
}

Rect TextField::CaretRect() const { return _caretBar->CanvasRect(); }

void TextField::OnPointerDown(PointerEvent& event) {
  // While a composition is on screen, an index in the label does not map to one in the value by
  // _firstShown alone.
  if (!Interactable() || !_composition.empty()) return;
  const float x = _label->node().ToLocal(event.position).x;
  const auto distance = [&](int index) { return std::abs(_label->CaretRect(index).min.x - x); };
  int nearest = 0;
  for (int i = CodePointCount(_label->GetText()); i > 0; --i) {
    if (distance(i) < distance(nearest)) nearest = i;
  }
  // Input sends no OnSelect to a node that is already selected, so a press has to switch editing
  // on itself.
  _editing = true;
  MoveCaret(_firstShown + nearest);
}

void TextField::OnSelect() {
  _editing = Interactable();
  MoveCaret(_caret);
}

void TextField::OnDeselect() {
  // StopEditing can lead here twice, through Select and directly; the flag lets EditEnded out once
  // per edit.
  if (!std::exchange(_editing, false)) return;
  _composition.clear();
  _firstShown = 0;
  Refresh();
  EditEnded.Emit(GetText());
}

void TextField::StopEditing() {
  if (Input::Exists() && Input::Get().Selected() == &node()) Input::Get().Select(nullptr);
  // Select reaches OnDeselect through Send, which skips a node that is not active in the tree. The
  // direct call covers that case.
  if (Alive()) OnDeselect();
}

void TextField::OnUpdateSelected() {
  _caretBar->SetActive(_editing && std::fmod(Clock::Now() - _blinkStart, kBlinkSeconds) < kBlinkSeconds / 2);
}

void TextField::OnKey(Key key) {
  // While it composes, the keys belong to the input method.
  if (!_editing || !_composition.empty()) return;
  switch (key) {
    case Key::Enter:
    case Key::Escape: return StopEditing();
    case Key::Backspace:
      // At 0 the position would be -1, which converts to a huge one and throws. Delete needs no
      // check: at the end it replaces nothing.
      if (_caret > 0) Replace(_caret - 1, 1, {});
      return;
    case Key::Delete: return Replace(_caret, 1, {});
    case Key::Left: return MoveCaret(_caret - 1);
    case Key::Right: return MoveCaret(_caret + 1);
    case Key::Up:
    case Key::Home: return MoveCaret(0);
    case Key::Down:
    case Key::End: return MoveCaret(Length());
    case Key::Paste: return OnTextInput(Device::Clipboard());
  }
}

void TextField::OnTextInput(std::string_view text) {
  if (!_editing) return;
  _composition.clear();
  Replace(_caret, 0, Accepted(text, _limit - Length()));
}

void TextField::OnComposition(std::string_view text) {
  if (!_editing) return;
  _composition = DecodeUtf8(text);
  MoveCaret(_caret);
}

// Filters before it cuts, so dropped characters take no room: with digits only and room for 3,
// "12a34" gives "123".
std::u32string TextField::Accepted(std::string_view text, int room) const {
  std::u32string accepted = DecodeUtf8(text);
  std::erase_if(accepted, [&](char32_t c) { return _digits ? c < '0' || c > '9' : IsControl(c); });
  return accepted.substr(0, std::max(room, 0));
}

// Changed goes out last, when value, caret and label agree, and not at all if the new characters
// equal the old.
void TextField::Replace(int first, int count, const std::u32string& with) {
  const bool changes = _value.compare(first, count, with) != 0;
  _value.replace(first, count, with);
  MoveCaret(first + static_cast<int>(with.size()));
  if (changes) Changed.Emit(GetText());
}

void TextField::MoveCaret(int to) {
  _caret = std::clamp(to, 0, Length());
  if (_editing) _blinkStart = Clock::Now();
  Refresh();
}

void TextField::Refresh() {
  const std::u32string all = std::u32string(_value).insert(_caret, _composition);
  const int caret = _caret + static_cast<int>(_composition.size()), length = static_cast<int>(all.size());
  // Each try leaves its range in the label, so the last one made below is what stays on screen.
  const auto tryToShow = [&](int first, int end) {
    _label->SetPlainText(EncodeUtf8(all.substr(first, end - first)));
    return !_label->Overflows();
  };

  // Say five equal letters fit and the value has eight. With the caret at 8 the start moves from 0
  // to 3, showing 3 to 8. When the caret then goes to 2 the start follows it to 2, and the end
  // backs off from 8 to 7.
  _firstShown = tryToShow(0, length) || !_editing ? 0 : std::min(_firstShown, caret);
  while (_editing && _firstShown < caret && !tryToShow(_firstShown, caret)) ++_firstShown;
  for (int end = length; !tryToShow(_firstShown, end) && end > _firstShown;) --end;

  const Rect caretRect = _label->CaretRect(caret - _firstShown);
  Place(*_caretBar, caretRect.Grown(kBarThickness / 2));
  Place(*_underline, {_label->CaretRect(_caret - _firstShown).min - Vec2{0, kBarThickness}, caretRect.min});
  _caretBar->SetActive(_editing);
  _underline->SetActive(!_composition.empty());
  if (_placeholder) _placeholder->SetActive(all.empty());
}

}  // namespace market
