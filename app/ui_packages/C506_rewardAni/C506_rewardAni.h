/*
 * Binds the reward animation's root, with seven icon loaders and the one transition.
 */
#pragma once

#include "app/ui_packages/binding.h"

namespace UI::C506_rewardAni {

inline constexpr std::string_view kPackageName = "C506_rewardAni";

/// The root of RewardTransitionUI.
struct com_rewardAni : Bound<Gui::Component> {
  UI_ITEM(com_rewardAni, "ui://msh2bq9ppwee0");

  // Names count from 1 and places from 0, so gld_reward1 is child 0 and gld_reward7 is child 6.
  UI_FIELD(0, Gui::Loader, gld_reward1);
  UI_FIELD(1, Gui::Loader, gld_reward2);
  UI_FIELD(2, Gui::Loader, gld_reward3);
  UI_FIELD(3, Gui::Loader, gld_reward4);
  UI_FIELD(4, Gui::Loader, gld_reward5);
  UI_FIELD(5, Gui::Loader, gld_reward6);
  UI_FIELD(6, Gui::Loader, gld_reward7);
  UI_FIELD(0, Gui::Transition, tra_rewardAni);
};

using C506_rewardAniBinder = Binder<com_rewardAni>;

}  // namespace UI::C506_rewardAni
