#include "framework/net/channel/base_channel.h"

#include "framework/core/app_const.h"
#include "framework/core/date_time_mgr.h"
#include "framework/net/channel/android_channel_cb_api.h"
#include "framework/net/channel/channel_log.h"
#include "framework/net/channel/firebase_user_info.h"
#include "framework/util/device_const.h"
#include "framework/util/prefs_util.h"
#include "framework/util/serialize_util.h"
#include "platform/device/desktop.h"
#include "platform/device/stored_settings.h"
#include "platform/scene/scene_object.h"

namespace Keltrin {
namespace {

constexpr int kSimulatedSdkLevel = 26;
constexpr const char* kTestCountry = "test";
constexpr const char* kTestMobile = "+12025550142";
constexpr const char* kTestEmail = "angler@example.com";
constexpr const char* kTestWebPage = "https://example.com/";

std::string TestAccountJson(const std::string& provider) {
  FirebaseUserInfo account;
  account.isSuccess = true;
  account.type = provider;
  account.id = "TestID";
  account.sex = "2";
  account.nick = "Qev";
  account.mobile = kTestMobile;
  account.email = kTestEmail;
  account.firebase_token = "testfirebase_token";
  return SerializeUtil::ToJson(account);
}

}  // namespace

void BaseChannel::Init(SceneObject& gameObject) { api = gameObject.AddComponent<AndroidChannelCBApi>(); }

std::string BaseChannel::lang() {
  LogChannelCall("lang");
  return "en-US";
}

std::string BaseChannel::dev_fac() {
  LogChannelCall("dev_fac");
  return "dell";
}

int BaseChannel::sdk_int() {
  LogChannelCall("sdk_int");
  return kSimulatedSdkLevel;
}

std::string BaseChannel::dev_model() {
  LogChannelCall("dev_model");
  return "alien";
}

bool BaseChannel::isRoot() {
  LogChannelCall("isRoot");
  return false;
}

bool BaseChannel::isProxy() {
  LogChannelCall("isProxy");
  return true;
}

bool BaseChannel::isVPN() {
  LogChannelCall("isVPN");
  return true;
}

std::string BaseChannel::pg() {
  LogChannelCall("pg");
  return AppConst::PackageName;
}

int BaseChannel::ver_code() {
  LogChannelCall("ver_code");
  return 1;
}

std::string BaseChannel::ver() {
  LogChannelCall("ver");
  return AppConst::PackageVersion;
}

std::string BaseChannel::os_ver() {
  LogChannelCall("os_ver");
  return "";
}

std::string BaseChannel::channel() {
  LogChannelCall("channel");
  return "";
}

std::string BaseChannel::imsi() {
  LogChannelCall("imsi");
  return "";
}

std::string BaseChannel::umid() {
  LogChannelCall("umid");
  return DeviceConst::DeviceIdentifier();
}

std::string BaseChannel::hash() {
  LogChannelCall("hash");
  return "";
}

bool BaseChannel::debug() {
  LogChannelCall("debug");
  return true;
}

std::string BaseChannel::network() {
  LogChannelCall("network");
  return "wifi";
}

bool BaseChannel::isNetworkAvailable() {
  LogChannelCall("isNetworkAvailable");
  return true;
}

std::string BaseChannel::aid() {
  LogChannelCall("aid");
  std::string id = PrefsUtil::ReadString(PrefsKeyConst::Channel_newAidTest);
  if (id.empty()) {
    id = DateTimeMgr::Instance().GetCurrTimestampInfo();
    StoredSettings::SetString(PrefsKeyConst::Channel_newAidTest, id);
  }
  return id;
}

std::string BaseChannel::getCountry() {
  LogChannelCall("getCountry", kTestCountry);
  return kTestCountry;
}

std::string BaseChannel::getFirebaseToken() {
  LogChannelCall("getFirebaseToken");
  return "testfirebaseToken";
}

bool BaseChannel::firebaseIsLogin() {
  LogChannelCall("firebaseIsLogin");
  return true;
}

std::string BaseChannel::getAdWords() {
  LogChannelCall("getAdWords");
  return "";
}

void BaseChannel::clearAdWords() { LogChannelCall("clearAdWords"); }

void BaseChannel::firebaseSignOut() { LogChannelCall("firebaseSignOut"); }

void BaseChannel::accountKitTokenCheck(const std::string& mobile) {
  LogChannelCall("accountKitTokenCheck", mobile);
  api->onAccountKitMobile(kTestMobile);
}

void BaseChannel::facebookLogin() {
  LogChannelCall("facebookLogin");
  api->onLoginBindToken(TestAccountJson("facebook"));
}

void BaseChannel::googleLogin() {
  LogChannelCall("googleLogin");
  api->onLoginBindToken(TestAccountJson("google"));
}

void BaseChannel::sendUID(const std::string& uid) { LogChannelCall("sendUID", uid); }

void BaseChannel::directorInitSuccess() { LogChannelCall("directorInitSuccess"); }

void BaseChannel::hideSplashPage() { LogChannelCall("hideSplashPage"); }

void BaseChannel::feedback(const std::string& mailbox) { LogChannelCall("feedback", mailbox); }

void BaseChannel::copy(const std::string& text, const std::string& hint) {
  LogChannelCall("copy", text, hint);
  Desktop::SetClipboardText(text);
}

void BaseChannel::share(const std::string& jsonShareContent) {
  LogChannelCall("share", jsonShareContent);
  api->shareSuccess("true");
}

void BaseChannel::toast(const std::string& text) { LogChannelCall("toast", text); }

void BaseChannel::openAppInGooglePlay() {
  LogChannelCall("openAppInGooglePlay");
  Desktop::OpenWebPage(kTestWebPage);
}

void BaseChannel::updateApp(const std::string& json) {
  LogChannelCall("updateApp", json);
  Desktop::OpenWebPage(kTestWebPage);
}

void BaseChannel::openAppInGooglePlayByPg(const std::string& pg) {
  LogChannelCall("openAppInGooglePlayByPg", pg);
}

void BaseChannel::openWebPage(const std::string& url) { LogChannelCall("openWebPage", url); }

void BaseChannel::openApp(const std::string& pg) { LogChannelCall("openApp", pg); }

void BaseChannel::vibrate(std::int64_t milliseconds, int amplitude) {
  LogChannelCall("vibrate", milliseconds, amplitude);
}

void BaseChannel::virateCancel() { LogChannelCall("virateCancel"); }

void BaseChannel::setAdConfig(const std::string& adsConfig) {
  LogChannelCall("setAdConfig", adsConfig.empty() ? "(empty)" : adsConfig);
}

void BaseChannel::setAdLimitConfig(const std::string& adLimitJson) {
  LogChannelCall("setAdLimitConfig", adLimitJson.empty() ? "(empty)" : adLimitJson);
}

void BaseChannel::setIntstitlAdInterval(int timeInterval) {
  LogChannelCall("setIntstitlAdInterval", timeInterval);
}

void BaseChannel::preLoadInterstitialAd(const std::string& placementKey) {
  LogChannelCall("preLoadInterstitialAd", placementKey);
}

bool BaseChannel::isPreLoadIntersititialAd(const std::string& placementKey) {
  LogChannelCall("isPreLoadIntersititialAd", placementKey);
  return true;
}

void BaseChannel::showInterstitialAd(const std::string& placementKey) {
  LogChannelCall("showInterstitialAd", placementKey);
  api->onInterstitialAdClose(placementKey);
}

void BaseChannel::preLoadVideoAd(const std::string& placementKey) {
  LogChannelCall("preLoadVideoAd", placementKey);
}

bool BaseChannel::isPreLoadVideoAdSuccess(const std::string& placementKey) {
  LogChannelCall("isPreLoadVideoAdSuccess", placementKey);
  return true;
}

void BaseChannel::showVideoAd(const std::string& placementKey, int viewId) {
  LogChannelCall("showVideoAd", placementKey, viewId);
  api->onVideoAdRewarded(placementKey);
}

void BaseChannel::showBannerAdView() { LogChannelCall("showBannerAdView"); }

void BaseChannel::hideBannerAdView() { LogChannelCall("hideBannerAdView"); }

void BaseChannel::showCenterBannerAdView() { LogChannelCall("showCenterBannerAdView"); }

void BaseChannel::hideCenterBannerAdView() { LogChannelCall("hideCenterBannerAdView"); }

void BaseChannel::openFyber() { LogChannelCall("openFyber"); }

void BaseChannel::openIronsource() { LogChannelCall("openIronsource"); }

void BaseChannel::openTayjor() { LogChannelCall("openTayjor"); }

void BaseChannel::clickSubscribeBtn(const std::string& skuId) { LogChannelCall("clickSubscribeBtn", skuId); }

void BaseChannel::clickInAppBuyBtn(const std::string& skuId) { LogChannelCall("clickInAppBuyBtn", skuId); }

void BaseChannel::queryPurchaseHistory() { LogChannelCall("queryPurchaseHistory"); }

void BaseChannel::onEvent(const std::string& key) { LogChannelCall("onEvent", key); }

void BaseChannel::onEventParam(const std::string& key, const std::string& value) {
  LogChannelCall("onEventParam", key, value);
}

void BaseChannel::onEventValue(const std::string& key, int value, bool isLog) {
  if (isLog) LogChannelCall("onEventValue", key, value);
}

void BaseChannel::onFBEvent(const std::string& key) { LogChannelCall("onFBEvent", key); }

void BaseChannel::onFBEvent(const std::string& key, double value) { LogChannelCall("onFBEvent", key, value); }

void BaseChannel::onFBEvent(const std::string& key, const std::string& value) {
  LogChannelCall("onFBEvent", key, value);
}

void BaseChannel::onFBEvent(const std::string& key, double valueToSum, const std::string& parametersJson) {
  LogChannelCall("onFBEvent", key, valueToSum, parametersJson);
}

void BaseChannel::onProfileSignIn(const std::string& id) { LogChannelCall("onProfileSignIn", id); }

void BaseChannel::setPlayerLevel(int level) { LogChannelCall("setPlayerLevel", level); }

void BaseChannel::startLevel(const std::string& level) { LogChannelCall("startLevel", level); }

void BaseChannel::finishLevel(const std::string& level) { LogChannelCall("finishLevel", level); }

void BaseChannel::failLevel(const std::string& level) { LogChannelCall("failLevel", level); }

}  // namespace Keltrin
