#pragma once

#include "framework/prelude.h"
#include "framework/util/nullable.h"

namespace Keltrin {

class KApplication;

/// The player who is logged in.
struct UserInfo {
  std::string userId;
};

/// A wait, and what to do when it runs out.
struct WaitTimeActionClass {
  float waitTime = 0;  ///< Seconds; -1 never runs out.
  Action action;
};

/// A question with two buttons.
struct AffirmRequest {
  std::string contentInfo;
  std::string affirmInfo;
  std::string cancelInfo;
  Action affirmFunc;
  Action cancelFunc;
};

/// The way into the running application from anywhere. Its screen requests are `AppMsg` messages, so the
/// framework needs to know no screen.
struct App {
  static inline Handle<KApplication> currApplication;
  /// Empty until the login.
  static inline Nullable<Keltrin::UserInfo> UserInfo;

  /// Runs the application's `Init`, then its `Enable`.
  static void InitApplication(Handle<KApplication> application);
  static void Restart();
  static void Quit();

  static void DisplayLoadingUI();
  /// With `isDelay`, half a second after the last such call.
  static void HideLoadingUI(bool isDelay = false);
  static void SetLoadingUIInfo(std::string_view info);
  /// `progress` is a percentage. These three send before they return, whatever `isDelay` says.
  static void SetLoadingUIProgress(int progress, bool isDelay = false);
  static void SetLoadingUI(std::string_view info, int progress, bool isDelay = false);
  static void SetLoadingUIProgressComplete(bool isDelay = false);

  static void DisplayWaitTimeUI(float funcTime, Action func);
  static void DisplayWaitUI();
  static void HideWaitUI();

  static void ShowTipsUI(std::string_view text);
  static void ShowAffirmUI(std::string contentInfo, std::string affirmInfo, std::string cancelInfo,
                           Action affirmFunc, Action cancelFunc);
  static void ShowPlatformTipsUI(std::string_view text);
};

/// Figures scaled to the device.
namespace AppUtil {

int GetProcessorCount();
/// Assets to start loading in one frame.
inline int GetMaxLoadCount() { return GetProcessorCount() + 1; }
constexpr int GetPreMaxLoadCount() { return 5; }
void Vibrate();

}  // namespace AppUtil
}  // namespace Keltrin
