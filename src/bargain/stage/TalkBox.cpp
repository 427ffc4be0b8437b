/*
 * Types a spoken line into the box; Say shows it at once at full opacity, while Appear empties it
 * and returns a fade.
 */
#include "bargain/stage/TalkBox.h"

#include "framework/ui/effects/TypewriterEffect.h"

namespace market {

constexpr float kSecondsForACharacter = 0.025f;

void TalkBox::Say(std::string_view line, Action said) {
  node().SetOpacity(1);
  SetActive(true);
  Typewriter().StopAni();
  Typewriter().PlayAni(line, kSecondsForACharacter, std::move(said));
}

Tween TalkBox::Appear() {
  Say("");
  // Must follow Say, which sets the opacity to 1.
  node().SetOpacity(0);
  return FadeTo(node(), 1, kStageFade);
}

void TalkBox::OnDisable() {
  if (Alive()) Typewriter().StopAni();
}

TypewriterEffect& TalkBox::Typewriter() const { return *node().GetBelow<TypewriterEffect>(Inactive::Include); }

}  // namespace market
