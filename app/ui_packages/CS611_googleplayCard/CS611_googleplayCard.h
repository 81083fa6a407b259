/*
 * Typed handles for the card congratulation and card exchange windows and for two smaller
 * components.
 */
#pragma once

#include "app/ui_packages/binding.h"

namespace UI::CS611_googleplayCard {

inline constexpr std::string_view kPackageName = "CS611_googleplayCard";

/// A piece of com_gpCardExchange.
struct com_googleNumber : Bound<Gui::Component> {
  UI_ITEM(com_googleNumber, "ui://waqepoadtxga2");

  UI_FIELD(1, Gui::TextField, text_value);
  UI_FIELD(2, Gui::Button, btn_close);
};

/// The root of GPCardCongratulationUI.
struct com_gpCardCongratulations : Bound<Gui::Component> {
  UI_ITEM(com_gpCardCongratulations, "ui://waqepoadotbp0");

  UI_FIELD(4, Gui::Button, btn_googleClaim);
  UI_FIELD(5, Gui::Button, btn_noThanks);
  UI_FIELD(6, Gui::Graph, graph_rain);
  UI_FIELD(7, Gui::TextField, text_content);
  UI_FIELD(9, Gui::TextField, text_value);
  UI_FIELD(10, Gui::Loader, gld_gpCardEndPos);
  // The five cards follow one another, so img_gpCardN is at child 10 + N: img_gpCard3 is at 13.
  // They are separate fields, so a loop over them has to collect them first.
  UI_FIELD(11, Gui::Image, img_gpCard1);
  UI_FIELD(12, Gui::Image, img_gpCard2);
  UI_FIELD(13, Gui::Image, img_gpCard3);
  UI_FIELD(14, Gui::Image, img_gpCard4);
  UI_FIELD(15, Gui::Image, img_gpCard5);
  UI_FIELD(0, Gui::Transition, tra_cashcongratulations);
};

/// The root of GPCardExchangeUI.
struct com_gpCardExchange : Bound<Gui::Component> {
  UI_ITEM(com_gpCardExchange, "ui://waqepoadotbpd");

  UI_FIELD(0, Gui::Graph, graph_rain);
  UI_FIELD(1, Gui::Button, btn_exchange);
  // The close button and the value text bound for this window live in the nested com_googleNumber,
  // not in the window itself.
  UI_FIELD(2, CS611_googleplayCard::com_googleNumber, com_googleNumber);
  // Index 0 again, but among the transitions; graph_rain has 0 among the children.
  UI_FIELD(0, Gui::Transition, tra_googleExchange);
};

/// No code reaches into this component.
struct com_lightyellow : Bound<Gui::Component> {
  UI_ITEM(com_lightyellow, "ui://waqepoadotbp2");

  UI_FIELD(0, Gui::Transition, tra_lightyellow);
};

using CS611_googleplayCardBinder =
    Binder<com_gpCardCongratulations, com_lightyellow, com_gpCardExchange, com_googleNumber>;

}  // namespace UI::CS611_googleplayCard
