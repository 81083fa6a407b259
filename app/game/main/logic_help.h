#pragma once

#include "app/prelude.h"
#include "framework/core/base_model.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"

namespace ProjectApp {

/// What the main screen tells the world of a cast, and its clock tells the screen.
class MainModel : public BaseModel {
 public:
  /// Fish that the line holds.
  int MaxNum() const;

  float length = 0;    ///< Of the current cast, in metres.
  float progress = 0;  ///< The share of the current idle-profit period that has passed.
};

/// The flags of the current cast.
struct LogicConst {
  static inline bool isMiniGame = false;
  static inline bool catchFish = false;  ///< The mermaid was won.
  static inline bool isBoxFish = false;  ///< A box fish was caught.
};

/// What the screens and the world share.
struct LogicHelp {
  static MainModel& Model();

  static std::string GetTwoPointCurrencyStr(double amount);
  /// The coins of the best species found so far; 1 before the first.
  static double GetMaxFishCost();
  static int GetDevelopFishNum();
  static int GetDevelopLength();
  static double GetProfitRatio();
  static bool GetResultByChance(float chance);

  /// On unscaled time, and never after `owner` has gone.
  static Tween DelayCall(const Trackable* owner, float seconds, Action callback);
  static Tween LoopDelayCall(const Trackable* owner, float seconds, Action callback,
                             int times = Tween::kForever);

  static std::shared_ptr<const Sprite> GetNTexture(const std::string& path);
  /// Empty, with an error line, for a fish that has no icon.
  static std::string GetFishIconById(int id);
  static Vec3 GetHookPos();

  static void WatchVideo(Delegate<bool> callback);
  /// Flies the coins to the counter, then runs `after`, which books them: the balance is not changed here.
  static void ShowCoinAnim(Action after, double amount);

  static bool CanAddGpCard();
  /// Offers a card if a box fish was caught and one can be added; then, or else at once, runs `onfinish`.
  static void ShowGpCongratulation(Action onfinish);
};

}  // namespace ProjectApp
