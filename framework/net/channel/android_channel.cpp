#include "framework/net/channel/android_channel.h"

#include "framework/net/channel/android_channel_cb_api.h"
#include "framework/net/channel/channel_log.h"

namespace Keltrin {

template <class... Args>
void AndroidChannel::Tell(const char* hostName, const Args&... args) {
  LogChannelCall(hostName, args...);
  api->CallVoidApi(hostName, args...);
}

template <class Result, class... Args>
Result AndroidChannel::Ask(const char* hostName, const Args&... args) {
  LogChannelCall(hostName, args...);
  return api->CallReturnApi<Result>(hostName, args...);
}

std::string AndroidChannel::lang() { return api->CallReturnApi<std::string>("lang"); }
std::string AndroidChannel::dev_fac() { return api->CallReturnApi<std::string>("dev_fac"); }
int AndroidChannel::sdk_int() { return api->CallReturnApi<int>("sdk_int"); }
std::string AndroidChannel::dev_model() { return api->CallReturnApi<std::string>("dev_model"); }
bool AndroidChannel::isRoot() { return api->CallReturnApi<bool>("isRoot"); }
bool AndroidChannel::isProxy() { return api->CallReturnApi<bool>("isProxy"); }
bool AndroidChannel::isVPN() { return api->CallReturnApi<bool>("isVPN"); }
std::string AndroidChannel::pg() { return api->CallReturnApi<std::string>("pg"); }
int AndroidChannel::ver_code() { return api->CallReturnApi<int>("ver_code"); }
std::string AndroidChannel::ver() { return api->CallReturnApi<std::string>("ver"); }
std::string AndroidChannel::os_ver() { return api->CallReturnApi<std::string>("os_ver"); }
std::string AndroidChannel::channel() { return api->CallReturnApi<std::string>("channel"); }
std::string AndroidChannel::imsi() { return api->CallReturnApi<std::string>("imsi"); }
std::string AndroidChannel::aid() { return api->CallReturnApi<std::string>("aid"); }
std::string AndroidChannel::umid() { return api->CallReturnApi<std::string>("umid"); }
std::string AndroidChannel::hash() { return api->CallReturnApi<std::string>("hash"); }
bool AndroidChannel::debug() { return api->CallReturnApi<bool>("debug"); }
std::string AndroidChannel::network() { return api->CallReturnApi<std::string>("network"); }
bool AndroidChannel::isNetworkAvailable() { return api->CallReturnApi<bool>("isNetworkAvailable"); }

std::string AndroidChannel::getCountry() {
  std::string country = api->CallReturnApi<std::string>("getCountry");
  LogChannelCall("getCountry", country);
  return country;
}

std::string AndroidChannel::getFirebaseToken() { return Ask<std::string>("getFirebaseToken"); }

bool AndroidChannel::firebaseIsLogin() { return Ask<bool>("firebaseIsLogin"); }

std::string AndroidChannel::getAdWords() { return Ask<std::string>("getAdWords"); }

void AndroidChannel::clearAdWords() { Tell("clearAdWords"); }

void AndroidChannel::firebaseSignOut() { Tell("firebaseSignOut"); }

void AndroidChannel::accountKitTokenCheck(const std::string& mobile) { Tell("accountKitTokenCheck", mobile); }

void AndroidChannel::facebookLogin() { Tell("facebookLogin"); }

void AndroidChannel::googleLogin() { Tell("googleLogin"); }

void AndroidChannel::sendUID(const std::string& uid) { Tell("sendUID", uid); }

void AndroidChannel::directorInitSuccess() { Tell("directorInitSuccess"); }

void AndroidChannel::hideSplashPage() { Tell("hideSplashPage"); }

void AndroidChannel::feedback(const std::string& mailbox) { Tell("feedback", mailbox); }

void AndroidChannel::copy(const std::string& text, const std::string& hint) { Tell("copy", text, hint); }

void AndroidChannel::share(const std::string& jsonShareContent) { Tell("share", jsonShareContent); }

void AndroidChannel::toast(const std::string& text) { Tell("toast", text); }

void AndroidChannel::openAppInGooglePlay() { Tell("openAppInGooglePlay"); }

void AndroidChannel::updateApp(const std::string& json) { Tell("updateApp", json); }

void AndroidChannel::openAppInGooglePlayByPg(const std::string& pg) { Tell("openAppInGooglePlayByPg", pg); }

void AndroidChannel::openWebPage(const std::string& url) { Tell("openWebPage", url); }

void AndroidChannel::openApp(const std::string& pg) { Tell("openApp", pg); }

void AndroidChannel::vibrate(std::int64_t milliseconds, int amplitude) {
  Tell("vibrate", milliseconds, amplitude);
}

void AndroidChannel::virateCancel() { Tell("virateCancel"); }

void AndroidChannel::setAdConfig(const std::string& adsConfig) {
  BaseChannel::setAdConfig(adsConfig);
  if (!adsConfig.empty()) api->CallVoidApi("setAdConfig", adsConfig);
}

void AndroidChannel::setAdLimitConfig(const std::string& adLimitJson) {
  BaseChannel::setAdLimitConfig(adLimitJson);
  if (!adLimitJson.empty()) api->CallVoidApi("setAdLimitConfig", adLimitJson);
}

void AndroidChannel::setIntstitlAdInterval(int timeInterval) { Tell("setIntstitlAdInterval", timeInterval); }

void AndroidChannel::preLoadInterstitialAd(const std::string& placementKey) {
  Tell("preLoadInterstitialAd", placementKey);
}

bool AndroidChannel::isPreLoadIntersititialAd(const std::string& placementKey) {
  return Ask<bool>("isPreLoadIntersititialAd", placementKey);
}

void AndroidChannel::showInterstitialAd(const std::string& placementKey) {
  Tell("showInterstitialAd", placementKey);
}

void AndroidChannel::preLoadVideoAd(const std::string& placementKey) { Tell("preLoadVideoAd", placementKey); }

bool AndroidChannel::isPreLoadVideoAdSuccess(const std::string& placementKey) {
  return Ask<bool>("isPreLoadVideoAdSuccess", placementKey);
}

void AndroidChannel::showVideoAd(const std::string& placementKey, int viewId) {
  LogChannelCall("showVideoAd", placementKey, viewId);
  api->CallVoidApi("showVideoAd", placementKey);
}

void AndroidChannel::showBannerAdView() { Tell("showBannerAdView"); }

void AndroidChannel::hideBannerAdView() { Tell("hideBannerAdView"); }

void AndroidChannel::showCenterBannerAdView() { Tell("showCenterBannerAd"); }

void AndroidChannel::hideCenterBannerAdView() { Tell("hideCenterBannerAd"); }

void AndroidChannel::openFyber() { Tell("openFyber"); }

void AndroidChannel::openIronsource() { Tell("openIronsource"); }

void AndroidChannel::openTayjor() { Tell("openTayjor"); }

void AndroidChannel::clickSubscribeBtn(const std::string& skuId) { Tell("clickSubscribeBtn", skuId); }

void AndroidChannel::clickInAppBuyBtn(const std::string& skuId) { Tell("clickInAppBtn", skuId); }

void AndroidChannel::queryPurchaseHistory() { Tell("queryPurchaseHistory"); }

void AndroidChannel::onEvent(const std::string& key) { Tell("onEvent", key); }

void AndroidChannel::onEventParam(const std::string& key, const std::string& value) {
  Tell("onEventParam", key, value);
}

void AndroidChannel::onEventValue(const std::string& key, int value, bool isLog) {
  BaseChannel::onEventValue(key, value, isLog);
  api->CallVoidApi("onEventValue", key, value);
}

void AndroidChannel::onFBEvent(const std::string& key) { Tell("onFBEvent", key); }

void AndroidChannel::onFBEvent(const std::string& key, double value) { Tell("onFBEvent", key, value); }

void AndroidChannel::onFBEvent(const std::string& key, const std::string& value) {
  Tell("onFBEvent", key, value);
}

void AndroidChannel::onFBEvent(const std::string& key, double valueToSum, const std::string& parametersJson) {
  Tell("onFBEvent", key, valueToSum, parametersJson);
}

void AndroidChannel::onProfileSignIn(const std::string& id) { Tell("onProfileSignIn", id); }

void AndroidChannel::setPlayerLevel(int level) { Tell("setPlayerLevel", level); }

void AndroidChannel::startLevel(const std::string& level) { Tell("startLevel", level); }

void AndroidChannel::finishLevel(const std::string& level) { Tell("finishLevel", level); }

void AndroidChannel::failLevel(const std::string& level) { Tell("failLevel", level); }

}  // namespace Keltrin
