/*
 * Typed handles for the settings window, filled from its layout when it is built.
 */
#pragma once

#include "app/ui_packages/binding.h"

namespace UI::G004_setting {

inline constexpr std::string_view kPackageName = "G004_setting";

/// The root of SettingUI.
struct com_setting : Bound<Gui::Component> {
  UI_ITEM(com_setting, "ui://0q4ouhkwtxga0");

  UI_FIELD(2, Gui::Button, btn_feedback);
  UI_FIELD(3, Gui::Button, btn_close);
  UI_FIELD(4, Gui::Button, btn_rateUs);
  UI_FIELD(5, Gui::Button, btn_sounds);
  UI_FIELD(6, Gui::Button, btn_vibration);
  UI_FIELD(8, Gui::TextField, text_vertion);
  UI_FIELD(9, Gui::Loader, gld_usericon);
  UI_FIELD(10, Gui::TextField, text_playerName);
  // Typed as a plain component while its neighbours are buttons, so the kind check accepts a
  // button or any other component here.
  UI_FIELD(14, Gui::Component, btn_signIn);
  UI_FIELD(15, Gui::Button, btn_phone);
};

using G004_settingBinder = Binder<com_setting>;

}  // namespace UI::G004_setting
