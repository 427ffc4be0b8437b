// The card with the current task and its reward. The shop floor carries it: <use template="Others/Widget/TaskView"/>.
#pragma once

#include "framework/ui/UIBase.h"

namespace market {

struct CurrentTask;

class TaskView : public UIBase {
 public:
  void InitUI() override;
  // The card follows the task from one to the other.
  void Show();
  void Hide();

 private:
  void UpdateTask();
  void ShowProgress(const CurrentTask& current);
  void StartHandGuide();
  void OnClickGetButton();
};

}  // namespace market
