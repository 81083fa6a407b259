/*
 * Typed handles for the activity window and for an activity entry, which holds its icon in a
 * nested com_box.
 */
#pragma once

#include "app/ui_packages/binding.h"

namespace UI::CS606_sprintActivity {

inline constexpr std::string_view kPackageName = "CS606_sprintActivity";

/// A piece of com_sprintActivityList.
struct com_box : Bound<Gui::Component> {
  UI_ITEM(com_box, "ui://s6s6yjp5d4qvo");

  UI_FIELD(1, Gui::Loader, gld_activityIcon);
};

/// The root of ActivityUI.
struct com_sprintActivity : Bound<Gui::Component> {
  UI_ITEM(com_sprintActivity, "ui://s6s6yjp568ntc");

  UI_FIELD(2, Gui::TextField, career);
  UI_FIELD(3, Gui::Button, btn_close);
  UI_FIELD(4, Gui::List, list_activity);
};

/// Driven by ActivityItemGCtrl.
struct com_sprintActivityList : Bound<Gui::Component> {
  UI_ITEM(com_sprintActivityList, "ui://s6s6yjp568ntn");

  UI_FIELD(1, Gui::TextField, text_acitivityIntroduce);
  UI_FIELD(2, Gui::Button, btn_letGo);
  // The icon is two steps away, com_box and then gld_activityIcon; the qualified type keeps the
  // class apart from the field of the same name.
  UI_FIELD(3, CS606_sprintActivity::com_box, com_box);
  UI_FIELD(4, Gui::TextField, text_downTime);
};

using CS606_sprintActivityBinder = Binder<com_sprintActivity, com_sprintActivityList, com_box>;

}  // namespace UI::CS606_sprintActivity
