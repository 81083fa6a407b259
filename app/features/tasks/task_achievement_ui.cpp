/*
 * Draws the task screen as a list of groups, each holding a list of tasks. Both levels read
 * `TaskDic` and copy what they show into vectors that their row renderers index. A claim button
 * only sends a message; the controller rebuilds `TaskDic` and announces it, which brings the
 * screen back to `SetTaskList`.
 */
#include "app/features/tasks/task_achievement_ui.h"

#include <algorithm>

#include "app/shell/common/common_const.h"
#include "framework/core/module_mgr.h"

namespace ProjectApp {

namespace {

const TaskAchievementConfigModel& Model() {
  return *ModuleMgr::Instance().GetModel<TaskAchievementConfigModel>();
}

}  // namespace

void TaskItemGCtrl::InitUI() {
  // `mData` is read at the click, so a row that was given another task claims the one it shows
  // now.
  btn_claim->onClick.Set({this, [this] { SendCtrl(CtrlMsg::ClaimTaskAchievement, mData); }});
}

void TaskItemGCtrl::OnFreshView() {
  SetTaskInfo();
  SetTaskProgress();
  SetTaskStatus();
}

void TaskItemGCtrl::SetTaskInfo() {
  text_taskDescribe->SetText(mData->GetName());
  text_rewardValue->SetText(CommonConst::default_X + ToText(mData->reward));
}

void TaskItemGCtrl::SetTaskProgress() {
  const int threshold = mData->value;
  // Progress past the threshold is cut off: a record of 12 for 10 shows 10/10 and a full bar,
  // while 3 shows 3/10 and 30.
  const int shown = std::min(mData->GetRecord(), threshold);
  // A tier that asks for nothing is done from the start: a full bar, and no division by zero.
  pb_taskProgress->SetValue(threshold > 0 ? 100.0 * shown / threshold : 100.0);
  text_taskProgress->SetText(Format("{0}/{1}", shown, threshold));
}

void TaskItemGCtrl::SetTaskStatus() { btn_claim->SetEnabled(mData->IsFinish()); }

void TaskItemGCtrlRealize::OnBind() {
  text_taskDescribe = ui->text_taskDescribe;
  text_rewardValue = ui->text_rewardValue;
  btn_claim = ui->btn_claim;
  pb_taskProgress = ui->pb_taskProgress;
  text_taskProgress = ui->text_taskProgress;
}

void TaskListGCtrl::InitUI() { list_taskList->itemRenderer = {this, &TaskListGCtrl::OnItemRenderer}; }

void TaskListGCtrl::OnFreshView() {
  taskList.clear();
  // `at` needs the group to be present; it is, because the groups drawn are taken from `TaskDic`
  // itself.
  for (const auto& [key, tier] : Model().TaskDic.at(mData)) taskList.push_back(tier);
  // Stable, so finished and unfinished tasks each keep their former order.
  std::ranges::stable_partition(taskList, [](const VORef<TaskVO>& tier) { return tier->IsFinish(); });

  const int rows = static_cast<int>(taskList.size());
  // Three rows give (155 + 6) * 3 = 483 for the list, and 553 for the group with its title of 70.
  const float height = (TaskListConst::TaskItemHeight + TaskListConst::TaskItemInterval) * rows;
  list_taskList->SetItemCount(rows);
  list_taskList->SetSize({TaskListConst::TaskItemWidth, height});
  ui->SetSize({TaskListConst::TaskTreeComWidth, height + TaskListConst::titleHeight});
  text_title->SetText(mData == TaskGroup::Achievement ? TaskToggle::C_Achievement : TaskToggle::C_DAILY_TASK);
}

void TaskListGCtrlRealize::OnBind() {
  list_taskList = ui->list_taskList;
  text_title = ui->text_title;
}

void TaskAchievenmentUI::OnOpenBefore(const Payload&) {
  ui->btn_close->onClick.Set({this, &TaskAchievenmentUI::CtrlCloseUI});
  list_taskTreeList->itemRenderer = {this, &TaskAchievenmentUI::OnItemRenderer};
}

void TaskAchievenmentUI::SetTaskList() {
  keys.clear();
  // Filled before the item count is set, since the renderer looks up `keys` by index.
  for (const auto& [group, tasks] : Model().TaskDic) keys.push_back(group);
  list_taskTreeList->SetItemCount(static_cast<int>(keys.size()));
}

void TaskAchievenmentUICtrl::AddListener() {
  Listen(ctrlDispatcher, CtrlMsg::UpdataTaskAchivenmentUI, {this, &TaskAchievenmentUICtrl::UpdataTaskUI});
}

void TaskAchievenmentUICtrl::UpdataTaskUI() {
  // Nothing to redraw while the screen is closed; opening fills the list anew.
  if (ui) ui->SetTaskList();
}

}  // namespace ProjectApp
