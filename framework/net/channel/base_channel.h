#pragma once

#include <cstdint>
#include <string>

#include "framework/prelude.h"

namespace Platform {
class SceneObject;
}

namespace Keltrin {

class AndroidChannelCBApi;

/// Everything the game asks of the app's Android host, under the host's own names. The bodies of this class
/// are the desktop simulation: fixed facts, a log line for each call, and a successful answer where the host
/// would call back. Answers are `ChannelRawMsg` ids on the channel bus and never arrive inside the call.
class BaseChannel {
 public:
  virtual ~BaseChannel() = default;

  /// Adds the callback component to the channel's root object.
  void Init(SceneObject& gameObject);

  // Device facts.
  virtual std::string lang();
  virtual std::string dev_fac();
  virtual int sdk_int();  ///< The Android API level.
  virtual std::string dev_model();
  virtual bool isRoot();
  virtual bool isProxy();
  virtual bool isVPN();
  virtual std::string pg();  ///< The package identifier.
  virtual int ver_code();
  virtual std::string ver();  ///< The version name.
  virtual std::string os_ver();
  virtual std::string channel();  ///< The distribution channel.
  virtual std::string imsi();
  virtual std::string aid();  ///< A device id; the server knows returning players by it.
  virtual std::string umid();
  virtual std::string hash();
  virtual bool debug();           ///< A debug build talks to the test server.
  virtual std::string network();  ///< The kind of network, such as "wifi".
  virtual bool isNetworkAvailable();

  // Account.
  virtual std::string getCountry();
  /// The push token.
  virtual std::string getFirebaseToken();
  /// Whether a Facebook or Google account is signed in.
  virtual bool firebaseIsLogin();
  /// The install referrer; empty when there is none.
  virtual std::string getAdWords();
  virtual void clearAdWords();
  virtual void firebaseSignOut();
  /// Answered by `OnAccountKitMobile`.
  virtual void accountKitTokenCheck(const std::string& mobile);
  /// Answered by `OnLoginBindToken`.
  virtual void facebookLogin();
  /// Answered by `OnLoginBindToken`.
  virtual void googleLogin();
  virtual void sendUID(const std::string& uid);

  // The app and the system around it.
  virtual void directorInitSuccess();
  virtual void hideSplashPage();
  virtual void feedback(const std::string& mailbox);
  /// To the clipboard; the host shows `hint`.
  virtual void copy(const std::string& text, const std::string& hint);
  /// Answered by `ShareSuccess`.
  virtual void share(const std::string& jsonShareContent);
  virtual void toast(const std::string& text);
  virtual void openAppInGooglePlay();
  /// `json` is the server's update offer.
  virtual void updateApp(const std::string& json);
  virtual void openAppInGooglePlayByPg(const std::string& pg);
  virtual void openWebPage(const std::string& url);
  virtual void openApp(const std::string& pg);
  virtual void vibrate(std::int64_t milliseconds, int amplitude);
  virtual void virateCancel();

  // Adverts and offer walls.
  virtual void setAdConfig(const std::string& adsConfig);
  virtual void setAdLimitConfig(const std::string& adLimitJson);
  /// Least seconds between two interstitials.
  virtual void setIntstitlAdInterval(int timeInterval);
  virtual void preLoadInterstitialAd(const std::string& placementKey);
  virtual bool isPreLoadIntersititialAd(const std::string& placementKey);
  /// Answered by `OnInterstitialAdClose`.
  virtual void showInterstitialAd(const std::string& placementKey);
  virtual void preLoadVideoAd(const std::string& placementKey);
  virtual bool isPreLoadVideoAdSuccess(const std::string& placementKey);
  /// Settled by whichever of `OnVideoAdRewarded` and `OnVideoAdClosed` comes first.
  virtual void showVideoAd(const std::string& placementKey, int viewId);
  virtual void showBannerAdView();
  virtual void hideBannerAdView();
  virtual void showCenterBannerAdView();
  virtual void hideCenterBannerAdView();
  virtual void openFyber();
  virtual void openIronsource();
  virtual void openTayjor();

  // Purchases, answered by `OnHandlePurchase`.
  virtual void clickSubscribeBtn(const std::string& skuId);
  virtual void clickInAppBuyBtn(const std::string& skuId);
  virtual void queryPurchaseHistory();

  // Analytics.
  virtual void onEvent(const std::string& key);
  virtual void onEventParam(const std::string& key, const std::string& value);
  /// `isLog` decides only whether the local log shows the event.
  virtual void onEventValue(const std::string& key, int value, bool isLog);
  virtual void onFBEvent(const std::string& key);
  virtual void onFBEvent(const std::string& key, double value);
  virtual void onFBEvent(const std::string& key, const std::string& value);
  virtual void onFBEvent(const std::string& key, double valueToSum, const std::string& parametersJson);
  virtual void onProfileSignIn(const std::string& id);
  virtual void setPlayerLevel(int level);
  virtual void startLevel(const std::string& level);
  virtual void finishLevel(const std::string& level);
  virtual void failLevel(const std::string& level);

  Handle<AndroidChannelCBApi> api;
};

}  // namespace Keltrin
