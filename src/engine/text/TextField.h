// One line of text that the player edits. It shows its value in a child text, and another child while it is empty.
#pragma once

#include <string>

#include "engine/ui/Button.h"

namespace market {

class Text;

class TextField : public Control, public SelectHandler {
 public:
  // Raised by every change, SetText's too.
  Signal<const std::string&> Changed;
  // Raised by Enter, Escape or a press elsewhere.
  Signal<const std::string&> EditEnded;

  std::string GetText() const { return EncodeUtf8(_value); }
  // Filtered and cut as typed text is.
  void SetText(std::string_view text);
  // In code points.
  void SetLimit(int limit);

  bool Editing() const { return _editing; }
  // On the canvas; the input method puts its candidates next to it.
  Rect CaretRect() const;

 protected:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void OnDisable() override { StopEditing(); }
  void OnPointerDown(PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnUpdateSelected() override;
  void OnKey(Key key) override;
  void OnTextInput(std::string_view text) override;
  void OnComposition(std::string_view text) override;

 private:
  std::u32string Accepted(std::string_view text, int room) const;
  void Replace(int first, int count, const std::u32string& with);
  void MoveCaret(int to);
  void StopEditing();
  void Refresh();
  int Length() const { return static_cast<int>(_value.size()); }

  std::string _textPath = "Text", _placeholderPath = "Placeholder";
  Text* _label = nullptr;
  Node *_placeholder = nullptr, *_caretBar = nullptr, *_underline = nullptr;

  std::u32string _value, _composition;
  int _limit = 64, _caret = 0;
  int _firstShown = 0;  // a value that is too long for the field scrolls with the caret
  double _blinkStart = 0;
  bool _digits = false, _editing = false;
};

}  // namespace market
