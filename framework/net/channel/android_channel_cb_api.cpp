#include "framework/net/channel/android_channel_cb_api.h"

#include <map>
#include <stdexcept>

#include "framework/core/app_const.h"
#include "framework/core/dispatchers.h"
#include "framework/core/messages.h"
#include "framework/net/channel/channel_log.h"
#include "framework/net/net_const.h"
#include "platform/scene/scene_object.h"

namespace Keltrin {
namespace {

using Api = AndroidChannelCBApi;

void PostText(std::string_view callback, MsgId id, const std::string& text) {
  LogChannelCall(callback, text);
  ChannelDispatcher::Dispatch(id, text);
}

bool ParseBool(const std::string& text) {
  const std::string word = TextFormat::ToLower(TextFormat::Trim(text));
  if (word != "true" && word != "false")
    throw std::invalid_argument('"' + text + "\" is neither true nor false");
  return word == "true";
}

}  // namespace

void Api::OnCreate() {
  if (ApiPrefix.empty()) ApiPrefix = AppProjectInfo_Frame::SDKApiPrefix;
  if (JavaHost::IsPresent()) m_host.emplace(className, Delegate{this, &Api::OnHostMessage});
}

JavaHost::Value Api::Call(std::string_view apiFunc, std::initializer_list<JavaHost::Value> args,
                          const JavaHost::Value& fallback) {
  try {
    if (!m_host) throw std::runtime_error("There is no host");
    return m_host->Call(TextFormat::Format("{0}_{1}", ApiPrefix, apiFunc), args, fallback);
  } catch (const std::exception& failure) {
    LogUtil::LogErrorFormat("[Channel]{0} failed: {1}", apiFunc, MaskSecrets(failure.what()));
    return fallback;
  }
}

void Api::OnHostMessage(const JavaHost::Message& message) {
  static const std::map<std::string_view, void (Api::*)(const std::string&)> kTextCallbacks = {
      {"onAccountKitMobile", &Api::onAccountKitMobile},
      {"onLoginBindToken", &Api::onLoginBindToken},
      {"onInterstitialAdClose", &Api::onInterstitialAdClose},
      {"onVideoAdLoadStart", &Api::onVideoAdLoadStart},
      {"onVideoAdLoaded", &Api::onVideoAdLoaded},
      {"onVideoAdFaiToLoaded", &Api::onVideoAdFaiToLoaded},
      {"onVideoAdOpen", &Api::onVideoAdOpen},
      {"onVideoAdClick", &Api::onVideoAdClick},
      {"onVideoAdRewarded", &Api::onVideoAdRewarded},
      {"onVideoAdClosed", &Api::onVideoAdClosed},
      {"onAdEvent", &Api::onAdEvent},
      {"onHandlePurchase", &Api::onHandlePurchase},
      {"shareSuccess", &Api::shareSuccess},
      {"networkStatusChanged", &Api::networkStatusChanged},
      {"onAndroidLifecycleListener", &Api::onAndroidLifecycleListener},
      {"onFirebaseToken", &Api::onFirebaseToken},
      {"updatePersonInfo", &Api::updatePersonInfo},
      {"updateAppLists", &Api::updateAppLists},
  };
  if (message.objectName == Object().name) {
    if (message.methodName == "sendAdwords") return sendAdwords();
    const auto callback = kTextCallbacks.find(message.methodName);
    if (callback != kTextCallbacks.end()) return (this->*callback->second)(message.argument);
  }
  LogUtil::LogErrorFormat("[Channel]No receiver for {0}.{1}", message.objectName, message.methodName);
}

void Api::onAccountKitMobile(const std::string& mobile) {
  PostText(__func__, ChannelRawMsg::OnAccountKitMobile, mobile);
}

void Api::onLoginBindToken(const std::string& info) {
  PostText(__func__, ChannelRawMsg::OnLoginBindToken, info);
}

void Api::onInterstitialAdClose(const std::string& sdk) {
  PostText(__func__, ChannelRawMsg::OnInterstitialAdClose, sdk);
}

void Api::onVideoAdLoadStart(const std::string& sdk) {
  PostText(__func__, ChannelRawMsg::OnVideoAdLoadStart, sdk);
}

void Api::onVideoAdLoaded(const std::string& sdk) { PostText(__func__, ChannelRawMsg::OnVideoAdLoaded, sdk); }

void Api::onVideoAdFaiToLoaded(const std::string& sdk) {
  PostText(__func__, ChannelRawMsg::OnVideoAdFaiToLoaded, sdk);
}

void Api::onVideoAdOpen(const std::string& sdk) { PostText(__func__, ChannelRawMsg::OnVideoAdOpen, sdk); }

void Api::onVideoAdClick(const std::string& sdk) { PostText(__func__, ChannelRawMsg::OnVideoAdClick, sdk); }

void Api::onVideoAdRewarded(const std::string& sdk) {
  PostText(__func__, ChannelRawMsg::OnVideoAdRewarded, sdk);
}

void Api::onVideoAdClosed(const std::string& sdk) { PostText(__func__, ChannelRawMsg::OnVideoAdClosed, sdk); }

void Api::onAdEvent(const std::string& json) { PostText(__func__, ChannelRawMsg::OnAdEvent, json); }

void Api::onHandlePurchase(const std::string& originalJson) {
  PostText(__func__, ChannelRawMsg::OnHandlePurchase, originalJson);
}

void Api::shareSuccess(const std::string& isShared) {
  LogChannelCall(__func__, isShared);
  ChannelDispatcher::Dispatch(ChannelRawMsg::ShareSuccess, ParseBool(isShared));
}

void Api::networkStatusChanged(const std::string& isAvailable) {
  LogChannelCall(__func__, isAvailable);
  const auto id = ParseBool(isAvailable) ? ChannelRawMsg::NetworkStatusChanged_True
                                         : ChannelRawMsg::NetworkStatusChanged_False;
  ChannelDispatcher::Dispatch(id, NetConst::IsNetAvailable());
}

void Api::sendAdwords() {
  LogChannelCall(__func__);
  ChannelDispatcher::Dispatch(ChannelRawMsg::SendAdwords);
}

void Api::onAndroidLifecycleListener(const std::string& name) { LogChannelCall(__func__, name); }

void Api::onFirebaseToken(const std::string&) { LogChannelCall(__func__, kMaskedSecret); }

void Api::updatePersonInfo(const std::string& info) { LogChannelCall(__func__, info); }

void Api::updateAppLists(const std::string& apps) { LogChannelCall(__func__, apps); }

}  // namespace Keltrin
