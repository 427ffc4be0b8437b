/*
 * Turns the scores of a running battle into two bars that glide to their new length. Each UpdatePK
 * event leads to Redraw, which hides the whole view when no battle is on.
 */
#include "shopfloor/hud/Progress_PK.h"

#include "engine/ui/Image.h"
#include "framework/ui/widgets/ProgressBar.h"
#include "framework/util/Util.h"
#include "model/goals/PKManager.h"

namespace market {

constexpr float kRunSeconds = 0.15f;

void Progress_PK::InitUI() {
  _player.bar = &Find<ProgressBar>("Player");
  _enemy.bar = &Find<ProgressBar>("Enemy");
  Listen(Events::UpdatePK, &Progress_PK::Redraw);
}

void Progress_PK::Redraw() {
  const PKManager& battle = PKManager::Instance();
  SetActive(battle.IsPK());
  if (!battle.IsPK()) return;

  const PKProgress progress = battle.GetPKProgress();
  RunTo(_player, progress.player, progress.total);
  RunTo(_enemy, progress.enemy, progress.total);
  Find<Image>("Enemy/Point/Image_Head").SetSprite(battle.GetPKHead(progress.enemyId));
  SetText("Text_Target", Util::FormatNumber(progress.total, 2));
}

void Progress_PK::Reset() {
  for (Lane* lane : {&_player, &_enemy}) {
    // A run still under way would overwrite the zero set next.
    lane->run.Stop();
    lane->bar->SetProgress(0);
  }
}

// Against a target of 0, any score is a full lane.
void Progress_PK::RunTo(Lane& lane, double score, int total) {
  // A score of 150 against 100 is held at 1.
  const float fill = total > 0 ? Clamp01(static_cast<float>(score / total)) : score > 0;
  lane.run.Stop();
  // Starts from the length now on screen, so a score that arrives in mid-run carries on without a
  // jump.
  lane.run = Play(Between(lane.bar->FillAmount(), fill, kRunSeconds, lane.bar->Guard(&ProgressBar::SetProgress)));
}

}  // namespace market
