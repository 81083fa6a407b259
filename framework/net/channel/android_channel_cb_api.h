#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "framework/prelude.h"
#include "platform/device/java_host.h"
#include "platform/scene/component.h"

namespace Keltrin {

/// The component on "[Channel]" that calls the Android host's activity and takes its callbacks. Each callback
/// is logged and posted on the channel bus under the `ChannelRawMsg` of its name. The desktop simulation
/// calls the same methods, so its answers take the same road.
class AndroidChannelCBApi : public Component {
 public:
  /// The host's class that holds the activity; `JavaHost` says what it must offer.
  static constexpr const char* className = "com.keltrin.host.Player";
  /// Comes before "_" and the name of every host method. Set by the application at start-up; left empty, it
  /// is taken from the project identity record.
  static inline std::string ApiPrefix;

  /// A call that fails is logged, and yields false, 0 or empty text.
  template <class... Args>
  void CallVoidApi(std::string_view apiFunc, const Args&... args) {
    Call(apiFunc, {args...}, std::monostate());
  }
  template <class T, class... Args>
  T CallReturnApi(std::string_view apiFunc, const Args&... args) {
    return std::get<T>(Call(apiFunc, {args...}, T()));
  }

  // These post their text.
  void onAccountKitMobile(const std::string& mobile);
  void onLoginBindToken(const std::string& info);
  void onInterstitialAdClose(const std::string& sdk);
  void onVideoAdLoadStart(const std::string& sdk);
  void onVideoAdLoaded(const std::string& sdk);
  void onVideoAdFaiToLoaded(const std::string& sdk);
  void onVideoAdOpen(const std::string& sdk);
  void onVideoAdClick(const std::string& sdk);
  void onVideoAdRewarded(const std::string& sdk);
  void onVideoAdClosed(const std::string& sdk);
  void onAdEvent(const std::string& json);
  void onHandlePurchase(const std::string& originalJson);

  // These take "true" or "false", post a bool, and throw for any other text.
  void shareSuccess(const std::string& isShared);
  /// The text picks the id; the payload is what the host says of the network now.
  void networkStatusChanged(const std::string& isAvailable);

  void sendAdwords();

  // These only log.
  void onAndroidLifecycleListener(const std::string& name);
  void onFirebaseToken(const std::string& token);
  void updatePersonInfo(const std::string& info);
  void updateAppLists(const std::string& apps);

 protected:
  void OnCreate() override;

 private:
  JavaHost::Value Call(std::string_view apiFunc, std::initializer_list<JavaHost::Value> args,
                       const JavaHost::Value& fallback);
  void OnHostMessage(const JavaHost::Message& message);

  std::optional<JavaHost> m_host;  ///< None on a desktop.
};

}  // namespace Keltrin
