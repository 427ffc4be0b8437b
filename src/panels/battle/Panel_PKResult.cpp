/*
 * Fills one of two halves of the panel, for a win or a loss, from PKManager's current rival. After
 * a win that is already the next opponent unless the series is complete, so ShowWin has to work
 * out who was beaten; after a loss it is still the same one. SetPKResult also stores the callback
 * that either continue button runs.
 */
#include "panels/battle/Panel_PKResult.h"

#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "framework/util/Util.h"
#include "model/config/JsonManager.h"
#include "model/goals/PKManager.h"
#include "model/player/PlayerDataManager.h"

namespace market {

REGISTER_PANEL(Panel_PKResult);

namespace {

// The note always speaks of a tenth, whatever the rival's own rate.
constexpr float kReducedShare = 0.9f;

}  // namespace

void Panel_PKResult::InitUI() {
  Bind("Content/Image_Success/Button_SuccessContinue", &Panel_PKResult::OnClickContinueButton);
  Bind("Content/Image_Fail/Button_FailContinue", &Panel_PKResult::OnClickContinueButton);
}

void Panel_PKResult::SetPKResult(bool result, Action callback) {
  _callback = std::move(callback);
  SetShown("Content/Image_Success", result);
  SetShown("Content/Image_Fail", !result);
  if (result) {
    ShowWin();
  } else {
    ShowLoss();
  }
}

void Panel_PKResult::ShowWin() {
  const PKInfo next = PKManager::Instance().GetPKInfo();
  // When the series is complete there is no next rival, and `pk` is the one just beaten. Otherwise
  // the beaten rival is one ID lower: with 3 up next, it was 2. This needs consecutive IDs in the
  // table, as the result of GetPk is dereferenced at once.
  const Pk& beaten = next.complete ? *next.pk : *Tables().GetPk(next.pk->ID - 1);
  SetText("Content/Image_Success/Text_PKSuccessTarget", Util::FormatNumber(beaten.Pk_PlayerTarget, 2));
  SetText("Content/Image_Success/SuccessEnemy/Text_SuccessName", beaten.Pk_Name);
  SetHead("Content/Image_Success/SuccessEnemy/Image_SuccessHead", beaten);

  SetShown("Content/Image_Success/Image_Change", !next.complete);
  SetShown("Content/Image_Success/Image_Next", !next.complete);
  SetShown("Content/Image_Success/Champion", next.complete);
  // Only an unfinished series has somebody to introduce; after the last win the champion part
  // takes this place.
  if (!next.complete) DrawHandOver(beaten, *next.pk);
  Find<Animator>("Content/Image_Success").PlayState(next.complete ? "PkComplete" : "PkSuccess");
}

void Panel_PKResult::DrawHandOver(const Pk& beaten, const Pk& next) {
  SetText("Content/Image_Success/Image_Change/Text_Change",
          Format("来不及为<color=#436dcf>{0}</color>的离开输出垃圾话"
                 "接下来登场的是<size=47><color=#f22727>{1}!</color></size>",
                 beaten.Pk_Name, next.Pk_Name));
  SetHead("Content/Image_Success/Image_Change/Image_ChangeHead", next);

  SetHead("Content/Image_Success/Image_Next/Image_NextHead", next);
  SetText("Content/Image_Success/Image_Next/Text_NextName", next.Pk_Name);
  // The rank runs against the ID: the rival whose ID equals kRivalCount is ranked 1, and ID 1 is
  // ranked kRivalCount.
  SetText("Content/Image_Success/Image_Next/Text_NextRank",
          "排行榜老" + Util::NumToHanzi(PKManager::kRivalCount + 1 - next.ID));
  SetText("Content/Image_Success/Image_Next/Text_NextDate",
          Format("<size=47><color=#f22727>{0}旬</color></size>后开启商战", next.Pk_Time));
}

void Panel_PKResult::ShowLoss() {
  const Pk& rival = *PKManager::Instance().GetPKInfo().pk;
  SetText("Content/Image_Fail/Text_PKFailTarget", Util::FormatNumber(rival.Pk_PlayerTarget, 2));
  SetText("Content/Image_Fail/FailEnemy/Text_FailName", rival.Pk_Name);
  SetHead("Content/Image_Fail/FailEnemy/Image_FailHead", rival);
  SetText("Content/Image_Fail/Image_FailTalk/Text_FailTalk", rival.TrashTalk);

  // Worked out for display only; the stored income stays as it is. An income of 10000 is shown as
  // about 9000.
  const double counted = PlayerDataManager::Instance().Data().IncomeForACycle * kReducedShare;
  SetText("Content/Image_Fail/Text_CurrentIncome", "本旬流水降低10%为" + Util::FormatNumber(counted, 2));
  // The text is filled in either way but shown only while the debuff is in force.
  SetShown("Content/Image_Fail/Text_CurrentIncome", PKManager::Instance().Data().PlayerDebuff);
}

void Panel_PKResult::SetHead(std::string_view path, const Pk& rival) {
  Find<Image>(path).SetSprite(PKManager::Instance().GetPKHead(rival.ID));
}

void Panel_PKResult::OnClickContinueButton() {
  // The member is emptied before the call, so one result runs its callback at most once, and the
  // callback may store a new one without losing it. It runs while the panel is still open.
  Invoke(std::exchange(_callback, {}));
  Close();
}

}  // namespace market
