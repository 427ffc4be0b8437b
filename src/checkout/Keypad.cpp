/*
 * Collects keys as raw text, without checking points or length; edits go through SetEntry, which
 * keeps display and listeners in step.
 */
#include "checkout/Keypad.h"

namespace market {

void Keypad::InitUI() {
  for (char digit = '0'; digit <= '9'; ++digit) {
    Bind(std::string("Button_Pos") + digit, [this, digit] { SetEntry(_entry + digit); });
  }
  Bind("Button_PosDot", [this] { SetEntry(_entry + '.'); });
  Bind("Button_PosDel", [this] { SetEntry(_entry.empty() ? "" : _entry.substr(0, _entry.size() - 1)); });
  Bind("Button_PosOK", [this] { Confirmed.Emit(); });
}

void Keypad::SetEntry(std::string entry) {
  _entry = std::move(entry);
  // The 0 is display only, so the first digit replaces it.
  SetText("Text_PosMoney", _entry.empty() ? "0" : _entry);
  Changed.Emit();
}

}  // namespace market
