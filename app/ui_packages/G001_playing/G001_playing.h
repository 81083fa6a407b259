/*
 * Typed handles for the main playing screen and the five parts nested in it: three buttons with
 * name, number and coin texts, a profit button with a progress bar, and a tap text. The indices
 * also count elements that are not bound, which is why they have gaps. An element inserted or
 * removed in the layout therefore moves the numbers of the later ones.
 */
#pragma once

#include "app/ui_packages/binding.h"

namespace UI::G001_playing {

inline constexpr std::string_view kPackageName = "G001_playing";

/// A piece of com_playing.
struct btn_earnings : Bound<Gui::Button> {
  UI_ITEM(btn_earnings, "ui://147da6gmvly1s");

  UI_FIELD(1, Gui::TextField, text_name);
  UI_FIELD(2, Gui::TextField, text_number);
  UI_FIELD(4, Gui::TextField, text_coins);
};

/// A piece of com_playing.
struct btn_length : Bound<Gui::Button> {
  UI_ITEM(btn_length, "ui://147da6gmrnoxh");

  // The name and number texts sit one place later here than in btn_earnings and btn_strength. With
  // the numbers of those two, text_number would meet text_name at index 2, an element of the same
  // kind, and the name check would make construction throw.
  UI_FIELD(2, Gui::TextField, text_name);
  UI_FIELD(3, Gui::TextField, text_number);
  UI_FIELD(4, Gui::TextField, text_coins);
};

/// A piece of com_playing.
struct btn_strength : Bound<Gui::Button> {
  UI_ITEM(btn_strength, "ui://147da6gmvly1t");

  UI_FIELD(1, Gui::TextField, text_name);
  UI_FIELD(2, Gui::TextField, text_number);
  UI_FIELD(4, Gui::TextField, text_coins);
};

/// A piece of com_playing.
struct com_profit : Bound<Gui::Button> {
  // A button in spite of its prefix, so code can treat it as a Gui::Button.
  UI_ITEM(com_profit, "ui://147da6gmrsuxz");

  UI_FIELD(2, Gui::TextField, text_profit);
  UI_FIELD(3, Gui::ProgressBar, PB_profit);
};

/// A piece of com_playing.
struct com_tap : Bound<Gui::Component> {
  UI_ITEM(com_tap, "ui://147da6gmbs56w");

  UI_FIELD(0, Gui::TextField, text_tap);
};

/// The root of MainUI.
struct com_playing : Bound<Gui::Component> {
  UI_ITEM(com_playing, "ui://147da6gme9gg0");

  UI_FIELD(0, Gui::Button, btn_gpCard);
  UI_FIELD(1, G001_playing::com_profit, com_profit);
  UI_FIELD(2, G001_playing::btn_length, btn_length);
  UI_FIELD(3, G001_playing::btn_strength, btn_strength);
  UI_FIELD(4, G001_playing::btn_earnings, btn_earnings);
  UI_FIELD(7, Gui::Image, icon_pointer);
  UI_FIELD(8, Gui::ProgressBar, pb_energy);
  UI_FIELD(10, Gui::TextField, text_time);
  UI_FIELD(11, G001_playing::com_tap, com_tap);
  UI_FIELD(12, Gui::Button, btn_invite);
  UI_FIELD(13, Gui::Button, btn_redeem);
  UI_FIELD(14, Gui::Button, btn_map);
  UI_FIELD(15, Gui::Button, btn_setting);
  UI_FIELD(17, Gui::Button, btn_fishChart);
  UI_FIELD(18, Gui::Button, btn_active);
};

using G001_playingBinder = Binder<com_tap, com_playing, btn_length, com_profit, btn_earnings, btn_strength>;

}  // namespace UI::G001_playing
