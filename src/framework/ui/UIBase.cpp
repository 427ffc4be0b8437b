/*
 * Carries out the shared view helpers by passing each call to the child node, manager or tween
 * concerned.
 */
#include "framework/ui/UIBase.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/assets/ResourcesManager.h"
#include "framework/audio/MusicManager.h"
#include "framework/audio/Sounds.h"
#include "framework/ui/UIManager.h"

namespace market {

void UIBase::SetText(std::string_view path, std::string_view text) const { Find<Text>(path).SetText(text); }

void UIBase::SetSprite(std::string_view path, std::string_view sprite) const {
  Find<Image>(path).SetSprite(SpriteNamed(sprite));
}

void UIBase::PlaySound(std::string_view name) { MusicManager::Instance().PlaySound(name); }

void UIBase::PlayClick() { PlaySound(Sounds::kClick); }

void UIBase::ShowTip(std::string_view text) { UI().ShowTip(text); }

void UIBase::PopIn(Node& content) {
  // PopIn and PopOut share _pop, so the earlier animation is finished before this one sets the
  // starting scale.
  _pop.Finish();
  content.SetScale(0.8f);
  _pop = Play(ScaleTo(content, 1, 0.2f).Eased(Ease::OutBack));
}

void UIBase::PopOut(Node& content, Action done) {
  _pop.Finish();
  _pop = Play(ScaleTo(content, 0.2f, 0.1f).Then(std::move(done)));
}

void UIBase::OnDestroy() {
  // StopListening goes through EventManager::Instance(), so it is skipped when the manager is
  // already gone.
  if (EventManager::Exists()) StopListening();
}

}  // namespace market
