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
  ui->btn_claim->onClick.Set({this, [this] { SendCtrl(CtrlMsg::ClaimTaskAchievement, mData); }});
}

void TaskItemGCtrl::OnFreshView() {
  SetTaskInfo();
  SetTaskProgress();
  SetTaskStatus();
}

void TaskItemGCtrl::SetTaskInfo() {
  ui->text_taskDescribe->SetText(mData->GetName());
  ui->text_rewardValue->SetText(CommonConst::default_X + ToText(mData->reward));
}

void TaskItemGCtrl::SetTaskProgress() {
  const int threshold = mData->value;
  const int shown = std::min(mData->GetRecord(), threshold);
  ui->pb_taskProgress->SetValue(threshold > 0 ? 100.0 * shown / threshold : 100.0);
  ui->text_taskProgress->SetText(Format("{0}/{1}", shown, threshold));
}

void TaskItemGCtrl::SetTaskStatus() { ui->btn_claim->SetEnabled(mData->IsFinish()); }

void TaskListGCtrl::InitUI() { ui->list_taskList->itemRenderer = {this, &TaskListGCtrl::OnItemRenderer}; }

void TaskListGCtrl::OnFreshView() {
  m_taskList.clear();
  for (const auto& [key, tier] : Model().TaskDic.at(mData)) m_taskList.push_back(tier);
  std::ranges::stable_partition(m_taskList, [](const VORef<TaskVO>& tier) { return tier->IsFinish(); });

  const int rows = static_cast<int>(m_taskList.size());
  const float height = (TaskListConst::TaskItemHeight + TaskListConst::TaskItemInterval) * rows;
  ui->list_taskList->SetItemCount(rows);
  ui->list_taskList->SetSize({TaskListConst::TaskItemWidth, height});
  ui->SetSize({TaskListConst::TaskTreeComWidth, height + TaskListConst::titleHeight});
  ui->text_title->SetText(mData == TaskGroup::Achievement ? TaskToggle::C_Achievement
                                                          : TaskToggle::C_DAILY_TASK);
}

void TaskAchievenmentUI::OnOpenBefore(const Payload&) {
  ui->btn_close->onClick.Set({this, &TaskAchievenmentUI::CtrlCloseUI});
  ui->list_taskTreeList->itemRenderer = {this, &TaskAchievenmentUI::OnItemRenderer};
}

void TaskAchievenmentUI::SetTaskList() {
  m_keys.clear();
  for (const auto& [group, tasks] : Model().TaskDic) m_keys.push_back(group);
  ui->list_taskTreeList->SetItemCount(static_cast<int>(m_keys.size()));
}

void TaskAchievenmentUICtrl::AddListener() {
  Listen(ctrlDispatcher, CtrlMsg::UpdataTaskAchivenmentUI, {this, &TaskAchievenmentUICtrl::UpdataTaskUI});
}

void TaskAchievenmentUICtrl::UpdataTaskUI() {
  if (ui) ui->SetTaskList();
}

}  // namespace ProjectApp
