/*
 * Typed handles for the loading window and its progress bar.
 */
#pragma once

#include "app/ui_packages/binding.h"

namespace UI::CS608_loading {

inline constexpr std::string_view kPackageName = "CS608_loading";

/// A piece of com_loading.
struct pb_bar : Bound<Gui::ProgressBar> {
  UI_ITEM(pb_bar, "ui://9euvtldhsezza");

  UI_FIELD(0, Gui::Transition, tra_wait);
};

/// The root of LoadingUI.
struct com_loading : Bound<Gui::Component> {
  UI_ITEM(com_loading, "ui://9euvtldhd4qv0");

  // Declared as pb_bar and not as Gui::ProgressBar so that tra_wait can be reached; the field name
  // is the element's, not the class's.
  UI_FIELD(2, pb_bar, pb_loading);
  UI_FIELD(6, Gui::TextField, text_severStatus);
  UI_FIELD(0, Gui::Transition, t0);
};

using CS608_loadingBinder = Binder<com_loading, pb_bar>;

}  // namespace UI::CS608_loading
