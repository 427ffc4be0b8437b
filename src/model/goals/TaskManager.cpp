/*
 * Keeps one counter for each kind of task and leads the player through a chain of tasks measured
 * against them. Changes to a counter pass through SetTask, which raises the update event.
 * GetCurrentTask compares the current row with its counter, and GetTaskReward pays and moves the
 * chain on.
 */
#include "model/goals/TaskManager.h"

#include "framework/events/EventManager.h"
#include "model/core/Lists.h"
#include "model/core/Saving.h"
#include "model/player/PlayerDataManager.h"
#include "model/stock/CartManager.h"

namespace market {

void TaskManager::Init() {
  Publish();
  LoadData();
}

void TaskManager::LoadData() {
  Saves().taskData = LoadOrNew<TaskData>(PrefKeys::TaskDataKey);
  TaskData& data = Data();
  Repair::Clamp("TaskData.CurrentId", data.CurrentId, 1, std::numeric_limits<int>::max());
  std::erase_if(data.NewGoodsIdList, [](int id) { return Repair::IsUnknownGood("TaskData", id); });
  // Only a record without a list takes its counters from TaskDic; kinds that are missing there are
  // left for GetTask to add.
  if (data.TaskList.empty()) {
    for (int type = 1; type < static_cast<int>(TaskType::Max); ++type) {
      if (const int* count = data.TaskDic.TryGetValue(type))
        data.TaskList.push_back({static_cast<TaskType>(type), *count});
    }
  }
  for (TaskProcess& counter : data.TaskList) Repair::Count("TaskProcess.Process", counter.Process);
  JoinAutosave();
}

void TaskManager::SaveData() { SaveAndFlush(PrefKeys::TaskDataKey, Data()); }

void TaskManager::ResetTask() {
  Data() = {};
  CartManager::Instance().ReportCapacityToTasks();  // the cart keeps its level
}

// The reference points into a vector, and asking for a new kind may move its elements, so do not
// hold it across another call.
TaskProcess& TaskManager::GetTask(TaskType type) { return FindOrAdd(Data().TaskList, &TaskProcess::Type, type); }

void TaskManager::SetTask(TaskType type, int count) {
  GetTask(type).Process = count;
  Raise(Events::UpdateTask);
}

void TaskManager::AddTaskNewGood(int goodId) {
  if (Contains(Data().NewGoodsIdList, goodId)) return;
  Data().NewGoodsIdList.push_back(goodId);
  AddTask(TaskType::LaunchNewGood, 1);
}

CurrentTask TaskManager::GetCurrentTask() {
  const Task* task = Tables().GetTask(Data().CurrentId);
  if (!task) return {};
  const int count = GetTask(static_cast<TaskType>(task->Type)).Process;
  // Counters are not reset between tasks: a count of 7 completes a task that asks for 5 and
  // already stands at 7 for the next of that kind.
  return {.count = count, .complete = count >= task->Task_Value, .task = task};
}

void TaskManager::GetTaskReward() {
  const CurrentTask current = GetCurrentTask();
  // Also covers the end of the chain, where `task` is null and `complete` is false.
  if (!current.complete) return;
  PlayerDataManager::Instance().AddMoneyByActivity(current.task->Task_Reward);
  ++Data().CurrentId;
  Raise(Events::Event_UpdatePlayerData);
  Raise(Events::UpdateTask);
}

bool TaskManager::JudgeTask() const { return !Tables().GetTask(Data().CurrentId); }

REGISTER_COMPONENT(TaskManager);

}  // namespace market
