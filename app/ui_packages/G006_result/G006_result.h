#pragma once

#include "app/ui_packages/binding.h"

namespace UI::G006_result {

inline constexpr std::string_view kPackageName = "G006_result";

/// The total in com_result, and each floating coin text that FishResultUI creates.
struct com_fishReward : Bound<Gui::Component> {
  UI_ITEM(com_fishReward, "ui://0knvifwoe8xn2");

  UI_FIELD(1, Gui::TextField, text_getCons);
};

/// The root of FishResultUI.
struct com_result : Bound<Gui::Component> {
  UI_ITEM(com_result, "ui://0knvifwotxga0");

  UI_FIELD(2, com_fishReward, com_reward);
  UI_FIELD(3, Gui::Button, btn_collect);
  UI_FIELD(4, Gui::Button, btn_collectx3);
  UI_FIELD(5, Gui::Group, gp_ui);
  UI_FIELD(0, Gui::Transition, t0);
};

using G006_resultBinder = Binder<com_fishReward, com_result>;

}  // namespace UI::G006_result
