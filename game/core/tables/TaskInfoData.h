#pragma once
// A row of table TaskInfoData: one task of the chain and its reward.

#include "game/core/GameEnums.h"
#include "game/core/tables/TableColumns.h"

#include <string>

class TaskInfoData {
 public:
  static constexpr const char* kTableName = "TaskInfoData";
  static void Columns(TableColumns<TaskInfoData>& columns) {
    columns.Int("ID", &TaskInfoData::ID);
    columns.Text("TaskInfo", &TaskInfoData::TaskInfo);
    columns.Int("TaskType", &TaskInfoData::TaskType);
    columns.Int("TaskItem", &TaskInfoData::TaskItem);
    columns.Int("TaskValue", &TaskInfoData::TaskValue);
    columns.Int("RewardItem", &TaskInfoData::RewardItem);
    columns.Int("RewardValue", &TaskInfoData::RewardValue);
  }

  int ID = -1;
  std::string TaskInfo;
  int TaskType = 0;  // TASK_TYPE
  int TaskItem = 0;  // the item, NPC or building counted
  int TaskValue = 0;
  int RewardItem = 0, RewardValue = 0;

  TASK_TYPE TaskTypeE() const { return static_cast<TASK_TYPE>(TaskType); }
};
