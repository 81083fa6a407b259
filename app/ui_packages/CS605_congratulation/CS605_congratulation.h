/*
 * Typed handles for the congratulation window, whose two transitions are numbered 0 and 1 on their
 * own count, apart from the child indices 2 to 4.
 */
#pragma once

#include "app/ui_packages/binding.h"

namespace UI::CS605_congratulation {

inline constexpr std::string_view kPackageName = "CS605_congratulation";

/// The root of CommonCongratulationUI.
struct com_congratulation : Bound<Gui::Component> {
  UI_ITEM(com_congratulation, "ui://q1733h3iz1r23");

  UI_FIELD(2, Gui::Button, btn_get);
  UI_FIELD(3, Gui::TextField, text_content);
  UI_FIELD(4, Gui::Loader, gld_reward);
  UI_FIELD(0, Gui::Transition, tra_open);
  UI_FIELD(1, Gui::Transition, t1);
};

using CS605_congratulationBinder = Binder<com_congratulation>;

}  // namespace UI::CS605_congratulation
