// A stock gauge whose fill changes its picture with the level, from nearly out to full.
#pragma once

#include "engine/ui/Image.h"

namespace market {

class Progress_ItemCount : public Component {
 public:
  void SetProgress(int current, int total);
  // From 0 to 1. Unlike the other, it leaves the riding point where it is.
  void SetProgress(float progress);
  float FillAmount() const { return _fill->Fill(); }

 private:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void OnStart() override { PlacePoint(); }

  void PlacePoint();

  Image* _fill = nullptr;
  Node* _point = nullptr;  // optional
  std::vector<SpritePtr> _sprites;
};

}  // namespace market
