#pragma once

#include "app/features/tasks/task_achievement_ctrl.h"
#include "app/shell/game_screen.h"
#include "app/shell/list_rows.h"
#include "app/ui_packages/CS601_taskAchievements/CS601_taskAchievements.h"

namespace ProjectApp {

/// The titles of the two groups.
struct TaskToggle {
  static constexpr const char* C_DAILY_TASK = "DAILY TASK";
  static constexpr const char* C_Achievement = "ACHIEVEMENT";
};

/// The measures of the layouts, in design pixels, from which a group works out its size.
struct TaskListConst {
  static constexpr float titleHeight = 70;
  static constexpr float TaskItemHeight = 155;
  static constexpr float TaskItemWidth = 633;
  static constexpr float TaskItemInterval = 6;
  static constexpr float TaskTreeComWidth = 652;
};

/// One task at its current tier, with its progress and its claim button.
class TaskItemGCtrl : public GCtrl<UI::CS601_taskAchievements::com_taskItem, VORef<TaskVO>> {
 public:
  using GCtrl::GCtrl;

 private:
  void InitUI() override;
  void OnFreshView() override;
  void SetTaskInfo();
  void SetTaskProgress();
  void SetTaskStatus();
};

/// One group under its title, finished tasks first. It grows to hold them all, so only the outer list
/// scrolls.
class TaskListGCtrl : public GCtrl<UI::CS601_taskAchievements::com_taskTree, TaskGroup> {
 public:
  using GCtrl::GCtrl;

 private:
  void InitUI() override;
  void OnFreshView() override;
  void OnItemRenderer(int index, Gui::Component& row) { m_taskItems[row].SetData(m_taskList.at(index)); }

  ListRows<TaskItemGCtrl> m_taskItems;
  std::vector<VORef<TaskVO>> m_taskList;
};

/// The daily tasks and the achievements in one scrolling list.
class TaskAchievenmentUI : public Screen<UI::CS601_taskAchievements::com_taskAchievements> {
 public:
  void SetTaskList();

 private:
  void SetUIInfo(UIInfo& info) override { DescribePopup(info); }
  void OnOpenBefore(const Payload&) override;
  void OnOpen(const Payload&) override { SetTaskList(); }
  void OnItemRenderer(int index, Gui::Component& row) { m_taskListItems[row].SetData(m_keys.at(index)); }

  ListRows<TaskListGCtrl> m_taskListItems;
  std::vector<TaskGroup> m_keys;
};

class TaskAchievenmentUICtrl : public ScreenCtrl<TaskAchievenmentUI> {
 public:
  TaskAchievenmentUICtrl()
      : ScreenCtrl(UICtrlMsg::C_OpenTaskAchievementUI, UICtrlMsg::C_CloseTaskAchievementUI,
                   CommonUIConfig::TaskAchievementUI) {}

 private:
  void AddListener() override;
  void UpdataTaskUI();
};

}  // namespace ProjectApp
