/*
 * Gives typed access to the elements of the loading, update, login, retry and water-mask windows.
 * Two small components, each with a two-page controller, sit inside the update and retry windows
 * as typed fields, so code goes through the window's field to reach their buttons. The binder at
 * the end registers these parts along with the windows, because a window whose part was built as a
 * plain component throws while it is constructed.
 */
#pragma once

#include "app/ui_packages/binding.h"

namespace UI::CS603_gameWindows {

inline constexpr std::string_view kPackageName = "CS603_gameWindows";

/// A piece of com_retry.
struct com_btnStatus : Bound<Gui::Component> {
  UI_ITEM(com_btnStatus, "ui://06ybtwdrpxf1n");
  // Page numbers are plain ints and must follow the page order of the layout's controller; binding
  // compares elements, not pages.
  UI_PAGE(Status_noHelp, 0);
  UI_PAGE(Status_help, 1);

  UI_FIELD(0, Gui::Controller, cont_status);
  UI_FIELD(0, Gui::Button, btn_help);
  UI_FIELD(1, Gui::Button, btn_retry);
};

/// A piece of com_gameUpdate.
struct com_buttomStatus : Bound<Gui::Component> {
  UI_ITEM(com_buttomStatus, "ui://06ybtwdrpxf1u");
  UI_PAGE(Showstatus_showMust, 0);
  UI_PAGE(Showstatus_showNeed, 1);

  UI_FIELD(0, Gui::Controller, cont_showStatus);
  UI_FIELD(0, Gui::Button, btn_update);
  UI_FIELD(1, Gui::Button, btn_cancel);
};

/// The root of GameLoadingUI.
struct com_gameLoading : Bound<Gui::Component> {
  UI_ITEM(com_gameLoading, "ui://06ybtwdrpxf1c");

  UI_FIELD(0, Gui::Image, img_loading);
  UI_FIELD(0, Gui::Transition, tra_loading);
};

/// The root of UpdataUI.
struct com_gameUpdate : Bound<Gui::Component> {
  UI_ITEM(com_gameUpdate, "ui://06ybtwdrpxf1o");

  // The field name has to equal the element's name in the layout letter for letter, so its
  // spelling can change only together with the layout.
  UI_FIELD(5, CS603_gameWindows::com_buttomStatus, com_buttomStatus);
};

/// The root of LoginUI.
struct com_login : Bound<Gui::Component> {
  UI_ITEM(com_login, "ui://06ybtwdrpxf1e");

  UI_FIELD(3, Gui::Button, btn_close);
  UI_FIELD(4, Gui::Button, btn_facebookLogin);
  UI_FIELD(5, Gui::Button, btn_googleLogin);
};

/// The root of ReconnectUI.
struct com_retry : Bound<Gui::Component> {
  UI_ITEM(com_retry, "ui://06ybtwdrpxf1k");

  UI_FIELD(2, Gui::TextField, career);
  UI_FIELD(4, CS603_gameWindows::com_btnStatus, com_btnStatus);
  UI_FIELD(5, Gui::TextField, text_status);
  UI_FIELD(6, Gui::TextField, text_reconnectStatus);
  UI_FIELD(7, Gui::TextField, text_code);
  UI_FIELD(8, Gui::TextField, text_time);
};

/// The root of WaterMaskUI.
struct com_waterMask : Bound<Gui::Component> {
  UI_ITEM(com_waterMask, "ui://06ybtwdrrcj02p");

  UI_FIELD(0, Gui::TextField, text_code);
};

using CS603_gameWindowsBinder = Binder<com_gameLoading, com_login, com_retry, com_btnStatus, com_gameUpdate,
                                       com_buttomStatus, com_waterMask>;

}  // namespace UI::CS603_gameWindows
