#pragma once

#include "app/prelude.h"
#include "platform/ui/text_field.h"

namespace ProjectApp {

enum class RewardType { coin = 1, diamond = 2, cash = 3 };

/// One request of the reward animation: icons fly to a counter, which counts up.
struct RewardTrasitionInfo {
  ProjectApp::RewardType RewardType = RewardType::coin;
  double lastValue = 0;
  double newValue = 0;
  Vec2 target{0, 0};                   ///< Where the icons fly to; zero for the top bar's counter.
  Handle<Gui::TextField> gText;        ///< Null for the top bar's counter.
  Handle<Gui::Element> highestObject;  ///< Lifted above the mask meanwhile.
  std::string audio;
  Action callback;  ///< Books the reward. It runs exactly once, whatever becomes of the animation.
};

/// The top bar's three counters: where icons fly to, in root coordinates, and the texts that count.
struct RewardDefaultConst {
  struct Counter {
    Vec2 pos{0, 0};
    Handle<Gui::TextField> text;
  };
  Counter coin, diamond, cash;
};

}  // namespace ProjectApp
