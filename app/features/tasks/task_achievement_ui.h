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

 protected:
  Handle<Gui::TextField> text_taskDescribe;
  Handle<Gui::TextField> text_rewardValue;
  Handle<Gui::Button> btn_claim;
  Handle<Gui::ProgressBar> pb_taskProgress;
  Handle<Gui::TextField> text_taskProgress;

 private:
  void InitUI() override;
  void OnFreshView() override;
  void SetTaskInfo();
  void SetTaskProgress();
  void SetTaskStatus();
};

/// The task's row as it is made: it takes its texts, its progress and its claim button.
class TaskItemGCtrlRealize : public TaskItemGCtrl {
 public:
  using TaskItemGCtrl::TaskItemGCtrl;

 private:
  void OnBind() override;
};

/// One group under its title, finished tasks first. It grows to hold them all, so only the outer list
/// scrolls.
class TaskListGCtrl : public GCtrl<UI::CS601_taskAchievements::com_taskTree, TaskGroup> {
 public:
  using GCtrl::GCtrl;

 protected:
  Handle<Gui::List> list_taskList;
  Handle<Gui::TextField> text_title;

 private:
  void InitUI() override;
  void OnFreshView() override;
  void OnItemRenderer(int index, Gui::Component& row) { taskItems[row].SetData(taskList.at(index)); }

  ListRows<TaskItemGCtrlRealize> taskItems;
  std::vector<VORef<TaskVO>> taskList;
};

/// The group as it is made: it takes its list of rows and its title.
class TaskListGCtrlRealize : public TaskListGCtrl {
 public:
  using TaskListGCtrl::TaskListGCtrl;

 private:
  void OnBind() override;
};

/// The daily tasks and the achievements in one scrolling list.
class TaskAchievenmentUI : public Screen<UI::CS601_taskAchievements::com_taskAchievements> {
 public:
  void SetTaskList();

 protected:
  Handle<Gui::List> list_taskTreeList;

 private:
  void SetUIInfo(UIInfo& info) override { DescribePopup(info); }
  void OnOpenBefore(const Payload&) override;
  void OnItemRenderer(int index, Gui::Component& row) { taskListItems[row].SetData(keys.at(index)); }

  ListRows<TaskListGCtrlRealize> taskListItems;
  std::vector<TaskGroup> keys;  ///< The groups shown, in order.
};

/// The task screen as it opens: it takes its list of groups and fills it.
class TaskAchievementUIRealize : public TaskAchievenmentUI {
 public:
  // Named after the screen that it builds, which its class name does not spell.
  TaskAchievementUIRealize() { uiName = "TaskAchievenmentUI"; }

 private:
  void OnBind() override { list_taskTreeList = ui->list_taskTreeList; }
  void OnOpen(const Payload&) override { SetTaskList(); }
};

class TaskAchievenmentUICtrl : public ScreenCtrl<TaskAchievementUIRealize> {
 public:
  TaskAchievenmentUICtrl()
      : ScreenCtrl(UICtrlMsg::C_OpenTaskAchievementUI, UICtrlMsg::C_CloseTaskAchievementUI,
                   CommonUIConfig::TaskAchievementUI) {}

 private:
  void AddListener() override;
  void UpdataTaskUI();
};

}  // namespace ProjectApp
