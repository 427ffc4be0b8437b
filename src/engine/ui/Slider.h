// A horizontal slider as wide as its node, with an optional filled image and an optional handle.
#pragma once

#include "engine/ui/Button.h"

namespace market {

class Slider : public Control, public DragHandler {
 public:
  Signal<float> Changed;

  float Value() const { return _value; }
  void SetValue(float value);
  void SetRange(float min, float max);

 protected:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void OnPointerDown(PointerEvent& event) override { OnDrag(event); }
  void OnDrag(PointerEvent& event) override;

 private:
  void Refresh();

  std::string _fillPath, _handlePath;
  float _min = 0, _max = 1, _value = 0;
  bool _whole = false;
};

}  // namespace market
