/*
 * Typed handles for the reward window, kept in one class without nested parts.
 */
#pragma once

#include "app/ui_packages/binding.h"

namespace UI::G008_reward {

inline constexpr std::string_view kPackageName = "G008_reward";

/// The root of BottleRewardUI.
struct com_reward : Bound<Gui::Component> {
  UI_ITEM(com_reward, "ui://ozsdrkk5d6380");

  // Three fields here have index 0: cont_reward among the controllers, gh_texiao among the
  // children and t0 among the transitions.
  UI_FIELD(0, Gui::Controller, cont_reward);
  UI_FIELD(0, Gui::Graph, gh_texiao);
  UI_FIELD(1, Gui::Graph, graph_effect);
  UI_FIELD(4, Gui::Button, btn_collect);
  UI_FIELD(5, Gui::Button, btn_collectx3);
  UI_FIELD(6, Gui::TextField, text_profitCoins);
  UI_FIELD(7, Gui::Loader, lod_reward);
  UI_FIELD(11, Gui::Button, btn_videoCollect);
  UI_FIELD(12, Gui::Button, btn_closeWhite);
  UI_FIELD(0, Gui::Transition, t0);
};

using G008_rewardBinder = Binder<com_reward>;

}  // namespace UI::G008_reward
