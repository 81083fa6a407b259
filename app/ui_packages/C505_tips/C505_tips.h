/*
 * Binds the tips window, a root that holds a single piece with the message text and its
 * transition.
 */
#pragma once

#include "app/ui_packages/binding.h"

namespace UI::C505_tips {

inline constexpr std::string_view kPackageName = "C505_tips";

/// A piece of com_tips.
struct com_tipContent : Bound<Gui::Component> {
  UI_ITEM(com_tipContent, "ui://g7l3moc6anuhn");

  UI_FIELD(1, Gui::TextField, text_content);
  // Belongs to the piece and not to the root, so it is played through com_tips's com_tipContent
  // member.
  UI_FIELD(0, Gui::Transition, tra_rise);
};

/// The root of TipsUI.
struct com_tips : Bound<Gui::Component> {
  UI_ITEM(com_tips, "ui://g7l3moc6anuho");

  UI_FIELD(0, C505_tips::com_tipContent, com_tipContent);
};

using C505_tipsBinder = Binder<com_tipContent, com_tips>;

}  // namespace UI::C505_tips
