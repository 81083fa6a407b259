/*
 * Binds the task window in three levels: the root holds a list of task groups, a group has a title
 * and its own list, and a task has its progress, reward and claim button. The lists are plain, so
 * each level is reached by its own struct and not through members of the one above.
 */
#pragma once

#include "app/ui_packages/binding.h"

namespace UI::CS601_taskAchievements {

inline constexpr std::string_view kPackageName = "CS601_taskAchievements";

/// The root of TaskAchievenmentUI.
struct com_taskAchievements : Bound<Gui::Component> {
  UI_ITEM(com_taskAchievements, "ui://01lati54wdfo0");

  UI_FIELD(4, Gui::Button, btn_close);
  UI_FIELD(5, Gui::List, list_taskTreeList);
};

/// Driven by TaskItemGCtrl.
struct com_taskItem : Bound<Gui::Component> {
  UI_ITEM(com_taskItem, "ui://01lati54wdfo6");
  // The same two numbers are repeated in com_taskTree, so a group and its tasks can share one type
  // value as long as both stay equal.
  UI_PAGE(Tasktype_Daily, 0);
  UI_PAGE(Tasktype_Achievement, 1);

  UI_FIELD(3, Gui::ProgressBar, pb_taskProgress);
  UI_FIELD(4, Gui::Button, btn_claim);
  UI_FIELD(5, Gui::TextField, text_taskDescribe);
  UI_FIELD(6, Gui::TextField, text_taskProgress);
  UI_FIELD(8, Gui::TextField, text_rewardValue);
};

/// Driven by TaskListGCtrl.
struct com_taskTree : Bound<Gui::Component> {
  UI_ITEM(com_taskTree, "ui://01lati54wdfo4");
  UI_PAGE(Tasktype_Daily, 0);
  UI_PAGE(Tasktype_Achievement, 1);

  UI_FIELD(1, Gui::TextField, text_title);
  UI_FIELD(2, Gui::List, list_taskList);
};

using CS601_taskAchievementsBinder = Binder<com_taskAchievements, com_taskTree, com_taskItem>;

}  // namespace UI::CS601_taskAchievements
