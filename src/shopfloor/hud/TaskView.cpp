/*
 * Draws the current task as a card that shows either progress or a reward to collect. Show
 * subscribes to UpdateTask and draws once, and each redraw takes a fresh snapshot from TaskManager
 * and derives the whole card from it. A redraw without a presentable task switches the card off
 * but leaves the subscription in place, so a later event can bring it back. Only Hide ends both.
 */
#include "shopfloor/hud/TaskView.h"

#include "engine/motion/Animator.h"
#include "framework/save/PlayerPrefsEx.h"
#include "framework/ui/widgets/ProgressBar.h"
#include "framework/util/Util.h"
#include "model/config/JsonManager.h"
#include "model/flow/DateManager.h"
#include "model/flow/GameManager.h"
#include "model/goals/TaskManager.h"
#include "shopfloor/hud/Panel_Main.h"
#include "tutorial/GuideManager.h"

namespace market {

REGISTER_COMPONENT(TaskView);

namespace {

constexpr int kFirstTaskId = 1;
constexpr int kHandPeriod = 2;

// The card stays away until the tutorial introduces it.
bool IsUntaught() {
  // Two cases hide the card: the trigger of the first chain is current, or the first guide runs
  // and has not yet reached kTask. At kTask itself the card may show, so that the tutorial has
  // something to point at.
  const GuideManager& guides = Guides();
  return guides.CurrentGuideTriggerId() == GuideIds::kChain1 ||
         (guides.IsFirstGuide && guides.CurrentGuidingId < GuideIds::kTask);
}

}  // namespace

void TaskView::InitUI() {
  Guides().RegisterGuide(GuideIds::kTask, this, nullptr);
  // Bind returns the button, so one call both wires the click and hands the button to the guide.
  Guides().RegisterGuide(GuideIds::kTaskReward, this, Bind("Button_Get", &TaskView::OnClickGetButton));
}

void TaskView::Show() {
  // Earlier subscriptions go first, so that calling Show twice does not leave two handlers.
  StopListening();
  Listen(Events::UpdateTask, &TaskView::UpdateTask);
  UpdateTask();
}

void TaskView::Hide() {
  StopListening();
  SetActive(false);
}

void TaskView::UpdateTask() {
  const CurrentTask current = TaskManager::Instance().GetCurrentTask();
  // A null task and a task with id 0 both count as none. Everything below relies on this check
  // before it dereferences the task.
  SetActive(current.task && current.task->Id != 0 && !IsUntaught());
  if (!Active()) return;

  ShowProgress(current);
  SetText("Image_RewardBg/Text_Reward", Util::FormatNumber(current.task->Task_Reward, 2));
  SetShown("Image_RewardBg/Image_Red", current.complete);
  SetShown("ProgressBar_Task", !current.complete);
  SetShown("Button_Get", current.complete);
  Find<Animator>("Image_RewardBg").PlayState(current.complete ? "Task" : "Idle");
  if (!current.complete) return;

  StartHandGuide();
  // This goes out on each redraw while the first task is complete, not just on the first one.
  if (current.task->Id == kFirstTaskId) Raise(Events::event_guide, event_tutor::tutor_restock2, true);
}

// A rival's task counts the rivals beaten and names one of them, but reads as a single deed.
void TaskView::ShowProgress(const CurrentTask& current) {
  // For a rival, Task_Value is an id and not an amount, so the goal becomes 1 and the bar reads
  // 0/1 or 1/1. Otherwise a count of 5 towards 20 fills a quarter and reads 5/20. If no rival is
  // found, the task is drawn as a counted one.
  const Task& task = *current.task;
  const Pk* rival = TaskType{task.Type} == TaskType::DefeatEnemy ? Tables().GetPk(task.Task_Value) : nullptr;
  const int done = rival ? current.complete : current.count, goal = rival ? 1 : task.Task_Value;
  SetText("Text_TaskDesc", rival ? Format(task.Task_Content, rival->Pk_Name) : Format(task.Task_Content, goal));
  Find<ProgressBar>("ProgressBar_Task").SetCurrentState(static_cast<float>(done) / goal, Format("{0}/{1}", done, goal));
}

// Once in the whole game, when the tutorial has had its say.
void TaskView::StartHandGuide() {
  if (PlayerPrefsEx::GetBool(PrefKeys::TaskGuideKey)) return;
  // The key is written only once the finger has been shown, so a completion in the wrong period or
  // during opening hours does not use up the single chance.
  if (!DateManager::Instance().EqualsPeriod(kHandPeriod) || GameManager::Instance().IsBeOpen()) return;
  SetShown("GuideFinger", true);
  PlayerPrefsEx::SetBool(PrefKeys::TaskGuideKey, true);
}

void TaskView::OnClickGetButton() {
  // Redraws leave the finger alone, so the click has to put it away.
  SetShown("GuideFinger", false);
  TaskManager::Instance().GetTaskReward();
  Hud().PlayTaskGetAni();
  Raise(Events::HighLightClick);
}

}  // namespace market
