/*
 * Typed handles for the fish chart, a fish entry and the unlock window, with one fish component
 * class shared by the entry and the unlock window.
 */
#pragma once

#include "app/ui_packages/binding.h"

namespace UI::G009_fish {

inline constexpr std::string_view kPackageName = "G009_fish";

/// A piece of com_fishList and of com_unlock.
struct com_fish : Bound<Gui::Component> {
  UI_ITEM(com_fish, "ui://ymww19pnv52bc");

  UI_FIELD(1, Gui::Loader, lod_fish);
};

/// The root of FishDisplayUI.
struct com_fishChart : Bound<Gui::Component> {
  UI_ITEM(com_fishChart, "ui://ymww19pnv52bi");

  // This class declares no page constants, so the page order of this controller has to be looked
  // up in the layout.
  UI_FIELD(0, Gui::Controller, cont_page);
  UI_FIELD(2, Gui::Button, btn_close);
  UI_FIELD(4, Gui::List, list_fishes);
  UI_FIELD(5, Gui::TextField, text_fishes);
  UI_FIELD(6, Gui::Button, btn_thailand);
  UI_FIELD(7, Gui::Button, btn_maldives);
  UI_FIELD(8, Gui::Button, btn_japan);
  UI_FIELD(9, Gui::Button, btn_greece);
  UI_FIELD(10, Gui::Button, btn_alaska);
};

/// Driven by FishItem.
struct com_fishList : Bound<Gui::Component> {
  UI_ITEM(com_fishList, "ui://ymww19pnv52bl");

  UI_FIELD(0, Gui::Controller, con_type);
  // The same class as in com_unlock under another element name; the type needs no namespace here
  // because the field does not share its name.
  UI_FIELD(1, com_fish, com_fishTank);
  UI_FIELD(3, Gui::TextField, text_coin);
};

/// The root of UnlockFishUI.
struct com_unlock : Bound<Gui::Component> {
  UI_ITEM(com_unlock, "ui://ymww19pnv52b6");

  UI_FIELD(0, Gui::Graph, graph_effect);
  UI_FIELD(2, Gui::Button, btn_collect);
  UI_FIELD(3, Gui::Button, btn_collectx3);
  UI_FIELD(5, G009_fish::com_fish, com_fish);
  UI_FIELD(7, Gui::TextField, text_fishCoins);
};

using G009_fishBinder = Binder<com_unlock, com_fish, com_fishChart, com_fishList>;

}  // namespace UI::G009_fish
