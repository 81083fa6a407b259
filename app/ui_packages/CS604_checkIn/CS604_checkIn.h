/*
 * Typed handles for the check-in window, nested three deep: com_checkIn holds the map and the
 * bottom status, which in turn hold the seven boxes and the claim button. Each part is a component
 * with its own fields, so indices count within that part and start again at 0. The parts go
 * through the same binder as the window, since a parent's typed field accepts only a child that
 * was built as that class.
 */
#pragma once

#include "app/ui_packages/binding.h"

namespace UI::CS604_checkIn {

inline constexpr std::string_view kPackageName = "CS604_checkIn";

/// A piece of com_bottomStatus.
struct btn_get : Bound<Gui::Button> {
  UI_ITEM(btn_get, "ui://cviafboi68nt17");
  UI_PAGE(Btnstatus_interstitial, 0);
  UI_PAGE(Btnstatus_video, 1);

  UI_FIELD(0, Gui::Controller, cont_btnStatus);
};

/// A piece of com_checkIn.
struct com_bottomStatus : Bound<Gui::Component> {
  UI_ITEM(com_bottomStatus, "ui://cviafboipxf11n");
  UI_PAGE(Lastday_normalDay, 0);
  UI_PAGE(Lastday_lastDay, 1);

  UI_FIELD(0, Gui::Controller, cont_lastDay);
  UI_FIELD(3, Gui::TextField, text_tomorrowReward);
  UI_FIELD(6, Gui::Group, gp_tomorrow);
  UI_FIELD(10, Gui::TextField, text_todayReward);
  UI_FIELD(11, CS604_checkIn::btn_get, btn_get);
  UI_FIELD(12, Gui::Group, gp_today);
};

/// Driven by CheckInBoxGCtrl; a piece of com_map.
struct com_box : Bound<Gui::Component> {
  UI_ITEM(com_box, "ui://cviafboirqkh1m");
  UI_PAGE(Showstatus_noClaim, 0);
  UI_PAGE(Showstatus_claim, 1);

  UI_FIELD(0, Gui::Controller, cont_showStatus);
  UI_FIELD(3, Gui::TextField, text_diamondNum);
  UI_FIELD(4, Gui::TextField, text_day);
};

/// A piece of com_checkIn.
struct com_map : Bound<Gui::Component> {
  UI_ITEM(com_map, "ui://cviafboipxf11o");
  UI_PAGE(Showstatus_fristWeek, 0);
  UI_PAGE(Showstatus_noFristWeek, 1);

  UI_FIELD(0, Gui::Controller, cont_showStatus);
  // The seven boxes sit at children 3 to 9, so com_boxN is at index 3 + N: com_box6 is at 9. A
  // child added before them in the layout shifts them all.
  UI_FIELD(3, com_box, com_box0);
  UI_FIELD(4, com_box, com_box1);
  UI_FIELD(5, com_box, com_box2);
  UI_FIELD(6, com_box, com_box3);
  UI_FIELD(7, com_box, com_box4);
  UI_FIELD(8, com_box, com_box5);
  UI_FIELD(9, com_box, com_box6);
};

/// The root of CheckInUI.
struct com_checkIn : Bound<Gui::Component> {
  UI_ITEM(com_checkIn, "ui://cviafboi68ntv");

  UI_FIELD(2, Gui::TextField, career);
  UI_FIELD(3, Gui::Button, btn_close);
  UI_FIELD(5, CS604_checkIn::com_map, com_map);
  UI_FIELD(6, CS604_checkIn::com_bottomStatus, com_bottomStatus);
};

/// No code reaches into this component.
struct com_reward : Bound<Gui::Component> {
  UI_ITEM(com_reward, "ui://cviafboi68nt18");

  UI_FIELD(1, Gui::Loader, gld_day);
};

using CS604_checkInBinder = Binder<btn_get, com_reward, com_checkIn, com_bottomStatus, com_map, com_box>;

}  // namespace UI::CS604_checkIn
