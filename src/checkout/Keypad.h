// The keys and the display of a card terminal. It keeps what was typed and leaves the reading to its owner.
#pragma once

#include "framework/ui/UIBase.h"

namespace market {

class Keypad : public UIBase {
 public:
  Signal<> Changed, Confirmed;

  void InitUI() override;

  const std::string& Entry() const { return _entry; }
  void Clear() { SetEntry(""); }

 private:
  void SetEntry(std::string entry);

  std::string _entry;
};

}  // namespace market
