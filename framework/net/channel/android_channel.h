#pragma once

#include "framework/net/channel/base_channel.h"

namespace Keltrin {

/// The device channel on a phone: every operation calls a method of the host's activity. A call that the host
/// lacks or fails is logged and yields false, 0 or empty text.
class AndroidChannel : public BaseChannel {
 public:
  // Device facts.
  std::string lang() override;
  std::string dev_fac() override;
  int sdk_int() override;
  std::string dev_model() override;
  bool isRoot() override;
  bool isProxy() override;
  bool isVPN() override;
  std::string pg() override;
  int ver_code() override;
  std::string ver() override;
  std::string os_ver() override;
  std::string channel() override;
  std::string imsi() override;
  std::string aid() override;
  std::string umid() override;
  std::string hash() override;
  bool debug() override;
  std::string network() override;
  bool isNetworkAvailable() override;

  // Account.
  std::string getCountry() override;
  std::string getFirebaseToken() override;
  bool firebaseIsLogin() override;
  std::string getAdWords() override;
  void clearAdWords() override;
  void firebaseSignOut() override;
  void accountKitTokenCheck(const std::string& mobile) override;
  void facebookLogin() override;
  void googleLogin() override;
  void sendUID(const std::string& uid) override;

  // The app and the system around it.
  void directorInitSuccess() override;
  void hideSplashPage() override;
  void feedback(const std::string& mailbox) override;
  void copy(const std::string& text, const std::string& hint) override;
  void share(const std::string& jsonShareContent) override;
  void toast(const std::string& text) override;
  void openAppInGooglePlay() override;
  void updateApp(const std::string& json) override;
  void openAppInGooglePlayByPg(const std::string& pg) override;
  void openWebPage(const std::string& url) override;
  void openApp(const std::string& pg) override;
  void vibrate(std::int64_t milliseconds, int amplitude) override;
  void virateCancel() override;

  // Adverts and offer walls.
  void setAdConfig(const std::string& adsConfig) override;
  void setAdLimitConfig(const std::string& adLimitJson) override;
  void setIntstitlAdInterval(int timeInterval) override;
  void preLoadInterstitialAd(const std::string& placementKey) override;
  bool isPreLoadIntersititialAd(const std::string& placementKey) override;
  void showInterstitialAd(const std::string& placementKey) override;
  void preLoadVideoAd(const std::string& placementKey) override;
  bool isPreLoadVideoAdSuccess(const std::string& placementKey) override;
  void showVideoAd(const std::string& placementKey, int viewId) override;
  void showBannerAdView() override;
  void hideBannerAdView() override;
  void showCenterBannerAdView() override;
  void hideCenterBannerAdView() override;
  void openFyber() override;
  void openIronsource() override;
  void openTayjor() override;

  // Purchases, answered by `OnHandlePurchase`.
  void clickSubscribeBtn(const std::string& skuId) override;
  void clickInAppBuyBtn(const std::string& skuId) override;
  void queryPurchaseHistory() override;

  // Analytics.
  void onEvent(const std::string& key) override;
  void onEventParam(const std::string& key, const std::string& value) override;
  void onEventValue(const std::string& key, int value, bool isLog) override;
  void onFBEvent(const std::string& key) override;
  void onFBEvent(const std::string& key, double value) override;
  void onFBEvent(const std::string& key, const std::string& value) override;
  void onFBEvent(const std::string& key, double valueToSum, const std::string& parametersJson) override;
  void onProfileSignIn(const std::string& id) override;
  void setPlayerLevel(int level) override;
  void startLevel(const std::string& level) override;
  void finishLevel(const std::string& level) override;
  void failLevel(const std::string& level) override;

 private:
  /// These log the call and then make it.
  template <class... Args>
  void Tell(const char* hostName, const Args&... args);
  template <class Result, class... Args>
  Result Ask(const char* hostName, const Args&... args);
};

}  // namespace Keltrin
