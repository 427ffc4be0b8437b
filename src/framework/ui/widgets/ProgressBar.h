// A filled bar, optionally with a point that rides on the end of the fill and a text that gives the percentage.
#pragma once

#include "engine/scene/Node.h"

namespace market {

class Image;
class Text;

class ProgressBar : public Component {
 public:
  // The bar is clamped to 0..1, the text is not. Not a number counts as 0.
  void SetProgress(float progress);
  // The bar and the point as above, with a text of the caller's.
  void SetCurrentState(float progress, std::string_view text);
  // Moves there at two seconds for the whole bar, after finishing a move that is under way.
  void SetTarget(float target, Action callback = {});
  float FillAmount() const;

 protected:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void OnStart() override { PlacePoint(); }

  virtual std::string_view PercentPattern() const { return "{0}%"; }

 private:
  void PlacePoint();

  std::string _fillPath = "Fill", _pointPath = "Point", _textPath = "Text";
  Image* _fill = nullptr;
  Node* _point = nullptr;
  Text* _text = nullptr;
  Job _tween;
};

// The bar of the loading panel and the loading scene.
class ProgressBar_Loading : public ProgressBar {
  std::string_view PercentPattern() const override { return "({0}%)"; }
};

}  // namespace market
