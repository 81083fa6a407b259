/*
 * Typed handles for the gold profit window: its close button, its two collect buttons and the text
 * for the coins.
 */
#pragma once

#include "app/ui_packages/binding.h"

namespace UI::G007_profit {

inline constexpr std::string_view kPackageName = "G007_profit";

/// The root of GoldProfitUI.
struct com_profit : Bound<Gui::Component> {
  UI_ITEM(com_profit, "ui://09tm1rcrtxga0");

  UI_FIELD(2, Gui::Button, btn_close);
  UI_FIELD(5, Gui::Button, btn_collect);
  UI_FIELD(6, Gui::Button, btn_collectx3);
  UI_FIELD(7, Gui::TextField, text_profitCoins);
};

using G007_profitBinder = Binder<com_profit>;

}  // namespace UI::G007_profit
