/*
 * Typed handles for the map screen, for a single place and for the location component inside a
 * place.
 */
#pragma once

#include "app/ui_packages/binding.h"

namespace UI::G003_map {

inline constexpr std::string_view kPackageName = "G003_map";

/// A piece of com_place.
struct com_location : Bound<Gui::Component> {
  UI_ITEM(com_location, "ui://0z5omklt7kbz9");

  UI_FIELD(0, Gui::Transition, t0);
};

/// The root of MapUI.
struct com_map : Bound<Gui::Component> {
  UI_ITEM(com_map, "ui://0z5omklt7kbz0");

  UI_FIELD(3, Gui::Button, btn_back);
  // Typed as a plain component, so the kind check passes whatever component class it was built as.
  UI_FIELD(4, Gui::Component, com_group);
  UI_FIELD(0, Gui::Transition, t1);
};

/// Driven by MapItem.
struct com_place : Bound<Gui::Component> {
  UI_ITEM(com_place, "ui://0z5omkltpy2pb");
  // Both sets of pages start at 0 and are plain ints, so Lock_unlock and Map_forest are both 1 and
  // the compiler cannot tell them apart.
  UI_PAGE(Lock_lock, 0);
  UI_PAGE(Lock_unlock, 1);
  UI_PAGE(Map_initialCoast, 0);
  UI_PAGE(Map_forest, 1);
  UI_PAGE(Map_zero, 2);
  UI_PAGE(Map_skull, 3);
  UI_PAGE(Map_atlantis, 4);

  UI_FIELD(0, Gui::Controller, cont_lock);
  UI_FIELD(1, Gui::Controller, cont_map);
  UI_FIELD(0, Gui::TextField, text_placeName);
  UI_FIELD(1, Gui::Loader, lod_place);
  UI_FIELD(3, G003_map::com_location, com_location);
  UI_FIELD(5, Gui::TextField, text_distance);
};

using G003_mapBinder = Binder<com_map, com_location, com_place>;

}  // namespace UI::G003_map
