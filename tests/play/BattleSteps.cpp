#include "play/BattleSteps.h"

namespace market::BattleSteps {

namespace {

// Long enough for a panel that was just asked for to be built.
constexpr double kMoment = 0.2;

}  // namespace

void PickUp(Harness& game) {
  constexpr char kHandle[] = "Panel_PK/Content/Image_Phone/Image_Drag";
  game.WaitFor(kHandle);
  game.Wait(0.5);  // the phone is still coming up
  const Vec2 handle = game.Look(kHandle).rect.At({0.5f, 0.5f});
  game.Drag(handle, handle + Vec2{160, 0});
  game.WaitFor("Panel_PK/Content/Talk");
}

bool AnswerCall(Harness& game) {
  if (!game.WaitUntil([&] { return game.Sees("Panel_PK"); }, kMoment)) return false;
  PickUp(game);
  game.TapWhenReady("Panel_PK/Content/Talk/Button_Hurt");
  game.TapWhenReady("Panel_PK/Content/Button_PKInfo");
  game.WaitForGone("Panel_PK");
  return true;
}

Outcome PassResult(Harness& game) {
  if (!game.WaitUntil([&] { return game.Sees("Panel_PKResult"); }, kMoment)) return Outcome::NoBattle;
  const bool won = game.Sees("Panel_PKResult/Content/Image_Success");
  game.TapWhenReady("Panel_PKResult/*Continue");
  game.WaitForGone("Panel_PKResult");
  return won ? Outcome::Won : Outcome::Lost;
}

}  // namespace market::BattleSteps
