#pragma once

#include "app/prelude.h"
#include "platform/ui/text_field.h"

namespace ProjectApp {

enum class RewardType { coin = 1, diamond = 2, cash = 3 };

/// One request of the reward animation: icons fly to a counter, which counts up.
struct RewardTrasitionInfo {
  /// Where the icons land, in root coordinates.
  Vec2 GetPossition() const;
  /// The text that counts; null while the top bar is closed and the request names none.
  Handle<Gui::TextField> GetGTextField() const;
  std::string GetRewardURL() const;

  ProjectApp::RewardType RewardType = RewardType::diamond;
  double lastValue = 0;
  double newValue = 0;
  Vec2 target{0, 0};                   ///< Where the icons fly to; zero for the top bar's counter.
  Handle<Gui::TextField> gText;        ///< Null for the top bar's counter.
  Handle<Gui::Element> highestObject;  ///< Lifted above the mask meanwhile.
  std::string audio;                   ///< Played as each icon lands.
  Action callback;  ///< Books the reward. It runs exactly once, whatever becomes of the animation.
};

/// The top bar's three counters: where icons fly to, in root coordinates, and the texts that count.
struct RewardDefaultConst {
  Vec2 coinPos{0, 0};
  Handle<Gui::TextField> text_coin;
  Vec2 diamondPos{0, 0};
  Handle<Gui::TextField> text_diamond;
  Vec2 cashPos{0, 0};
  Handle<Gui::TextField> text_cash;
};

struct RewardConst {
  static constexpr char S_Coin[] = "icon_coin";
  static constexpr char S_Diamonds[] = "img_rewardDiamond";
  static constexpr char S_Cash[] = "img_cash";

  // As of the top bar's last opening or refresh: zero and null before that.
  static inline Vec2 S_CoinPos{0, 0};
  static inline Vec2 S_DiamondsPos{0, 0};
  static inline Vec2 S_CashPos{0, 0};
  static inline Handle<Gui::TextField> S_CoinText;
  static inline Handle<Gui::TextField> S_DiamondsText;
  static inline Handle<Gui::TextField> S_CashText;

  static constexpr float textTime = 0.5f;  ///< Seconds of the count.
  static inline std::string rewardAudio;   ///< For a request that names no sound.
};

}  // namespace ProjectApp
