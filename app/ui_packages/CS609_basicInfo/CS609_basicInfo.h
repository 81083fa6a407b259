#pragma once

#include "app/ui_packages/binding.h"

namespace UI::CS609_basicInfo {

inline constexpr std::string_view kPackageName = "CS609_basicInfo";

/// A piece of com_basicInfo.
struct com_Info : Bound<Gui::Component> {
  UI_ITEM(com_Info, "ui://94fbq9npd4qv1");

  UI_FIELD(0, Gui::Controller, cont_uiStatus);
  UI_FIELD(1, Gui::Controller, cont_redeemTitle);
  UI_FIELD(1, Gui::Image, img_diamonds);
  UI_FIELD(2, Gui::Button, btn_diamond);
  UI_FIELD(3, Gui::TextField, text_diamond);
  UI_FIELD(4, Gui::Button, btn_redeemTitle);
  UI_FIELD(7, Gui::TextField, text_cash);
  UI_FIELD(8, Gui::Button, btn_cash);
  UI_FIELD(10, Gui::TextField, text_symol);
  UI_FIELD(13, Gui::TextField, text_coin);
  UI_FIELD(14, Gui::Button, btn_coin);
  UI_FIELD(15, Gui::Image, img_coins);
};

/// The root of BasicInfoUI.
struct com_basicInfo : Bound<Gui::Component> {
  UI_ITEM(com_basicInfo, "ui://94fbq9npd4qv0");

  UI_FIELD(0, CS609_basicInfo::com_Info, com_Info);
};

/// The pages of com_Info's controllers. The top bar selects page 1 of cont_uiStatus while gifts are on,
/// whatever its name says.
struct com_propertyInfo {
  UI_PAGE(Uistatus_giftOn, 0);
  UI_PAGE(Uistatus_giftOff, 1);
  UI_PAGE(Redeemtitle_close, 0);
  UI_PAGE(Redeemtitle_show, 1);
};

using CS609_basicInfoBinder = Binder<com_basicInfo, com_Info>;

}  // namespace UI::CS609_basicInfo
