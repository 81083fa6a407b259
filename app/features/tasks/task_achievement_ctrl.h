#pragma once

#include "app/shell/common_ui_config.h"
#include "app/shell/config/task_table.h"
#include "framework/core/base_ctrl.h"
#include "framework/core/base_model.h"
#include "framework/util/ordered_map.h"

namespace ProjectApp {

enum class TaskGroup { Daily = 1, Achievement = 2 };

/// The task table by group, and the tier that each task stands at.
class TaskAchievementConfigModel : public BaseModel {
 public:
  VORef<TaskVO> GetTaskVO(int id) const { return TaskVOModel::Instance().GetVO(id); }

  // Every tier, in table order.
  std::vector<VORef<TaskVO>> dailyTaskBaseList;
  std::vector<VORef<TaskVO>> achieveBaseList;
  /// The first unclaimed tier of each task key. A group with none left is absent.
  OrderedMap<TaskGroup, OrderedMap<std::string, VORef<TaskVO>>> TaskDic;

 private:
  void OnReadData() override;
  void InitTaskConfig();
};

/// Pays claimed tiers, moves each task on to its next tier, and clears the daily tasks on a new day.
/// `ClaimTaskAchievement` carries a `VORef<TaskVO>`.
class TaskAchievementCtrl : public BaseCtrl {
 public:
  TaskAchievementCtrl() : BaseCtrl(CommonUIConfig::TaskAchievementUI) {}

 private:
  void OnInit() override;
  void AddListener() override;
  void LoginGame() { UpdataTaskDic(); }
  void UpdataTaskDic();
  void AddOpenTiers(TaskGroup group, const std::vector<VORef<TaskVO>>& tiers);
  void OnClaimTask(const Payload& task);
  void ResetDailyTask();

  Handle<TaskAchievementConfigModel> m_model;
};

}  // namespace ProjectApp
