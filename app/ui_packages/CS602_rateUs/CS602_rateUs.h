/*
 * Typed handles for the feedback, full-rate and rate-us screens and for two smaller components,
 * filled from the layouts by index and name when a component is built.
 */
#pragma once

#include "app/ui_packages/binding.h"

namespace UI::CS602_rateUs {

inline constexpr std::string_view kPackageName = "CS602_rateUs";

/// A piece of com_feedBack.
struct btn_feedback : Bound<Gui::Button> {
  UI_ITEM(btn_feedback, "ui://0r615ux6pxf1p");

  UI_FIELD(0, Gui::Image, btn_support);
};

/// Driven by StarGCtrl.
struct btn_star : Bound<Gui::Component> {
  UI_ITEM(btn_star, "ui://0r615ux6pxf1g");
  UI_PAGE(Starstatus_up, 0);
  UI_PAGE(Starstatus_down, 1);

  // Controllers and children are numbered apart, so index 0 here and index 0 below name two
  // different elements.
  UI_FIELD(0, Gui::Controller, cont_starStatus);
  UI_FIELD(0, Gui::Image, icon_star);
};

/// The root of FeedBackUI.
struct com_feedBack : Bound<Gui::Component> {
  UI_ITEM(com_feedBack, "ui://0r615ux6pxf1n");

  UI_FIELD(3, Gui::Button, btn_close);
  // The namespace is spelled out because the field takes the same name as its type.
  UI_FIELD(7, CS602_rateUs::btn_feedback, btn_feedback);
};

/// The root of FullRateUI.
struct com_fullRate : Bound<Gui::Component> {
  UI_ITEM(com_fullRate, "ui://0r615ux6pxf1k");

  UI_FIELD(3, Gui::Button, btn_close);
  UI_FIELD(5, Gui::Button, btn_rateUs);
};

/// The root of RateUsUI.
struct com_rateUs : Bound<Gui::Component> {
  UI_ITEM(com_rateUs, "ui://0r615ux6pxf1e");

  UI_FIELD(2, Gui::Button, btn_close);
  UI_FIELD(5, Gui::List, list_star);
};

using CS602_rateUsBinder = Binder<com_rateUs, btn_star, com_fullRate, com_feedBack, btn_feedback>;

}  // namespace UI::CS602_rateUs
