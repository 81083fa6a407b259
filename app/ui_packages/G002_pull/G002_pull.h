/*
 * Typed handles for the pull window and its click button, whose image is a field of the button's
 * own class.
 */
#pragma once

#include "app/ui_packages/binding.h"

namespace UI::G002_pull {

inline constexpr std::string_view kPackageName = "G002_pull";

/// A piece of com_pull.
struct btn_click : Bound<Gui::Button> {
  UI_ITEM(btn_click, "ui://0614aokaie3319");

  UI_FIELD(0, Gui::Image, ic_color);
};

/// The root of PullUI.
struct com_pull : Bound<Gui::Component> {
  UI_ITEM(com_pull, "ui://0614aokatxga0");

  // Has to match the layout's spelling exactly, capitals included.
  UI_FIELD(2, Gui::TextField, text_cathFIsh);
  UI_FIELD(4, G002_pull::btn_click, btn_click);
  UI_FIELD(5, Gui::ProgressBar, PB_pull);
  UI_FIELD(8, Gui::Image, icon_hand);
  UI_FIELD(9, Gui::Group, gp_game);
};

using G002_pullBinder = Binder<btn_click, com_pull>;

}  // namespace UI::G002_pull
