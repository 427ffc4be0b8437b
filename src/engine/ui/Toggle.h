// A button that flips between on and off, and shows a child as its mark while on.
#pragma once

#include "engine/ui/Button.h"

namespace market {

class Toggle : public Button {
 public:
  Signal<bool> Changed;

  bool IsOn() const { return _on; }
  void SetOn(bool on);

 protected:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;

 private:
  std::string _markPath = "Checkmark";
  bool _on = false;
};

}  // namespace market
