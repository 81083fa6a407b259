/*
 * Typed handles for the broadcast window, an outer component whose single bound child carries the
 * two text fields and the opening and closing transitions.
 */
#pragma once

#include "app/ui_packages/binding.h"

namespace UI::CS607_broadcast {

inline constexpr std::string_view kPackageName = "CS607_broadcast";

/// A piece of com_broadcast.
struct com_broad : Bound<Gui::Component> {
  UI_ITEM(com_broad, "ui://xvae776sjpkq5");

  UI_FIELD(4, Gui::TextField, text_broadcast1);
  UI_FIELD(5, Gui::TextField, text_broadcast2);
  // Transitions have their own count, so 0 here is not the first child.
  UI_FIELD(0, Gui::Transition, tra_broadcastOpen);
  UI_FIELD(1, Gui::Transition, tra_broadcastClose);
};

/// The root of BroadcastUI.
struct com_broadcast : Bound<Gui::Component> {
  UI_ITEM(com_broadcast, "ui://xvae776sjpkq4");

  UI_FIELD(0, CS607_broadcast::com_broad, com_broad);
};

using CS607_broadcastBinder = Binder<com_broadcast, com_broad>;

}  // namespace UI::CS607_broadcast
