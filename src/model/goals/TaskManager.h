// The chain of tasks. Progress belongs to the kinds of task, so a task may be complete as soon as it comes up.
#pragma once

#include "framework/collections/SerializationDictionary.h"
#include "model/config/CampaignRows.h"
#include "model/core/ModelManager.h"

namespace market {

enum class TaskType {
  Replenishment = 1,
  Checkout,
  LaunchNewGood,
  PositiveReview,  // the player's level
  WarehouseCapacity,
  Cashier,
  RestockingEmployee,
  DefeatEnemy,  // the id of the last rival beaten
  CartCapacity,
  Max,
};

struct TaskProcess {
  TaskType Type{};
  int Process = 0;

  void Fields(Archive& a) { a("Type", Type)("Process", Process); }
};

struct TaskData {
  int CurrentId = 1;
  SerializationDictionary<int, int> TaskDic;  // the counters as older versions saved them
  std::vector<TaskProcess> TaskList;
  std::vector<int> NewGoodsIdList;

  void Fields(Archive& a) {
    a("CurrentId", CurrentId)("TaskDic", TaskDic)("TaskList", TaskList)("NewGoodsIdList", NewGoodsIdList);
  }
};

struct CurrentTask {
  int count = 0;
  bool complete = false;
  const Task* task = nullptr;  // nothing once the chain is finished
};

class TaskManager : public ModelManager<TaskManager> {
 public:
  void Init();
  void SaveData();

  TaskData& Data() const { return *Saves().taskData; }
  void ResetTask();

  // The counter of that kind, made on first use.
  TaskProcess& GetTask(TaskType type);
  void SetTask(TaskType type, int count);
  void AddTask(TaskType type, int count) { SetTask(type, GetTask(type).Process + count); }
  // Counts each good once.
  void AddTaskNewGood(int goodId);

  CurrentTask GetCurrentTask();
  // Pays a complete task and brings up the next.
  void GetTaskReward();
  // Whether the chain is finished.
  bool JudgeTask() const;

 private:
  void LoadData();
};

}  // namespace market
