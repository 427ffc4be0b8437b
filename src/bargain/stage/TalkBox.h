// A speech box that types its line. A new line, or hiding the box, drops the line before along with its callback.
#pragma once

#include "bargain/BargainView.h"

namespace market {

class TypewriterEffect;

class TalkBox : public UIBase {
 public:
  void Say(std::string_view line, Action said = {});
  // Makes the box empty and clear, and gives the fade that brings it in.
  Tween Appear();

 private:
  void OnDisable() override;
  TypewriterEffect& Typewriter() const;
};

}  // namespace market
