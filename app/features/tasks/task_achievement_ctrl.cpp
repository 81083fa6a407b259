/*
 * Decides which tier of a task is on offer and handles claims and the daily reset. The model
 * splits the task table into daily and achievement lists; `TaskDic` is rebuilt from them at game
 * start, after a claim and on a new day. A rebuild ends with a message that lets the screen
 * redraw.
 */
#include "app/features/tasks/task_achievement_ctrl.h"

#include "app/features/tasks/task_achievement_global.h"
#include "app/shell/buses.h"
#include "app/shell/common/common_global.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/core/module_mgr.h"

namespace ProjectApp {

void TaskAchievementConfigModel::OnReadData() {
  // With the task screen switched off both lists stay empty, and so does `TaskDic`.
  if (CommonUIConfig::TaskAchievementUI) InitTaskConfig();
}

void TaskAchievementConfigModel::InitTaskConfig() {
  dailyTaskBaseList.clear();
  achieveBaseList.clear();
  for (const VORef<TaskVO>& tier : TaskVOModel::Instance().GetList()) {
    (tier->isAchieve() ? achieveBaseList : dailyTaskBaseList).push_back(tier);
  }
}

void TaskAchievementCtrl::OnInit() { m_model = ModuleMgr::Instance().GetModel<TaskAchievementConfigModel>(); }

void TaskAchievementCtrl::AddListener() {
  Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, &TaskAchievementCtrl::LoginGame});
  Listen(ctrlDispatcher, CtrlMsg::ClaimTaskAchievement, {this, &TaskAchievementCtrl::OnClaimTask});
  Listen(ctrlDispatcher, CtrlMsg::NewDays, {this, &TaskAchievementCtrl::ResetDailyTask});
}

void TaskAchievementCtrl::UpdataTaskDic() {
  m_model->TaskDic.clear();
  AddOpenTiers(TaskGroup::Daily, m_model->dailyTaskBaseList);
  AddOpenTiers(TaskGroup::Achievement, m_model->achieveBaseList);
  SendCtrl(CtrlMsg::UpdataTaskAchivenmentUI);
}

void TaskAchievementCtrl::AddOpenTiers(TaskGroup group, const std::vector<VORef<TaskVO>>& tiers) {
  for (const VORef<TaskVO>& tier : tiers) {
    if (tier->IsClaim()) continue;
    // Looked up only for an unclaimed tier, because the lookup creates the group. With tiers 5, 10
    // and 20 of one key and 5 claimed, 5 is skipped, 10 is added, and 20 finds the key taken.
    // Table order therefore decides which tier comes first.
    auto& tasks = m_model->TaskDic[group];
    if (!tasks.contains(tier->taskKey)) tasks.AppendNew(tier->taskKey, tier);
  }
}

void TaskAchievementCtrl::OnClaimTask(const Payload& task) {
  const TaskVO& tier = *task.As<VORef<TaskVO>>();
  if (tier.IsClaim()) return;  // A tier already recorded keeps its record and is not paid again.
  // The tier leaves the list at once, but its flow books the diamonds only at its end: held until then, they
  // are asked for at the next start should the game stop first.
  Prefs().HoldCredit(tier.reward, tier, "reward");
  TaskAchievementGlobal& claims = TaskAchievementGlobal::Instance();
  if (tier.isAchieve()) {
    claims.SaveClaimAchievementTask(tier.taskKey, tier.value, tier.GetTaskRewardData());
  } else {
    claims.SaveClaimDailyTask(tier.taskKey, tier.value, tier.GetTaskRewardData());
  }
  Global().CongratulationToRewardAniFlow(tier.reward, tier, "reward");
  // Must follow the saved claim, or the rebuild would offer the same tier again.
  UpdataTaskDic();
}

// Only the daily counts and claims go; all-time counts and achievement claims stay. Both are
// cleared before the rebuild, which then starts from the first daily tiers.
void TaskAchievementCtrl::ResetDailyTask() {
  Prefs().Daily().clear();
  Prefs().Claim_dailytasks().clear();
  Prefs().SaveDaily();
  Prefs().SaveClaim_dailytasks();
  UpdataTaskDic();
}

}  // namespace ProjectApp
