/*
 * Keeps task progress and claims in the preferences, saving after a change. Progress goes into a
 * daily and an all-time count together, so the daily one can be cleared alone. Claims are filed by
 * task key and then by threshold.
 */
#include "app/features/tasks/task_achievement_global.h"

#include <algorithm>

#include "app/features/tasks/task_achievement_ctrl.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/core/module_mgr.h"

namespace ProjectApp {

namespace {

// `change` edits the stored counts in place. Adding 2 to a daily 3 and an all-time 40 leaves 5 and
// 42.
template <class F>
void ChangeCounts(const std::string& key, F change) {
  change(Prefs().Daily()[key]);
  change(Prefs().Life()[key]);
  Prefs().SaveDaily();
  Prefs().SaveLife();
}

void AddClaim(PreferencesMgr::Claims& claims, const std::string& key, int threshold,
              Protocol::TaskReward reward) {
  auto& tiers = claims[key];
  // The threshold as text is the inner key, so the tiers of one task are recorded side by side.
  const std::string tier = std::to_string(threshold);
  if (!tiers.contains(tier)) tiers.AppendNew(tier, reward);
}

}  // namespace

void TaskAchievementGlobal::Init() {
  m_taskModel = ModuleMgr::Instance().GetModel<TaskAchievementConfigModel>();
}

void TaskAchievementGlobal::SaveTaskOffset(const std::string& type, int value) {
  ChangeCounts(type, [value](int& count) { count += value; });
}

void TaskAchievementGlobal::RecordMaxValue(const std::string& type, int value) {
  // The counts are compared separately: 7 against a daily 4 and an all-time 9 gives 7 and 9. Zero
  // or less changes and saves nothing.
  if (value > 0) ChangeCounts(type, [value](int& count) { count = std::max(count, value); });
}

void TaskAchievementGlobal::SaveClaimDailyTask(const std::string& type, int value,
                                               Protocol::TaskReward taskReward) {
  AddClaim(Prefs().Claim_dailytasks(), type, value, taskReward);
  Prefs().SaveClaim_dailytasks();
}

void TaskAchievementGlobal::SaveClaimAchievementTask(const std::string& type, int value,
                                                     Protocol::TaskReward taskReward) {
  AddClaim(Prefs().Claim_achievements(), type, value, taskReward);
  Prefs().SaveClaim_achievements();
}

// Looks only at the tiers in `TaskDic`, so it depends on the last rebuild there, and `Init` must
// have run to set the model.
bool TaskAchievementGlobal::FinishTaskDetect() const {
  for (const auto& [group, tasks] : m_taskModel->TaskDic) {
    for (const auto& [key, tier] : tasks) {
      if (tier->IsFinish()) return true;
    }
  }
  return false;
}

}  // namespace ProjectApp
