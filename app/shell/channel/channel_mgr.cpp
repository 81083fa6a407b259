/*
 * Stands between the game and the host platform for adverts, analytics, sharing, push requests and
 * on-screen tips. Host events arrive through the listeners set up in Init, while calls go out
 * through Channel::Current. A rewarded video keeps its caller's callback until the host reports a
 * reward, a close or a failure, or until the wait runs out. Beside that, a polling timer keeps one
 * bound listener informed whether a video is ready. Init, StartUp and Dispose frame the life of
 * the listeners and the timer.
 */
#include "app/shell/channel/channel_mgr.h"

#include "app/protocol/device_reports.h"
#include "app/shell/config/static_tables.h"
#include "app/shell/messages.h"
#include "app/shell/session/login_ctrl.h"
#include "app/shell/util/date_utils.h"
#include "framework/core/app.h"
#include "framework/core/app_const.h"
#include "framework/core/deployment_settings.h"
#include "framework/core/dispatchers.h"
#include "framework/core/module_mgr.h"
#include "framework/core/timer.h"
#include "framework/net/channel/channel.h"
#include "framework/net/channel/firebase_user_info.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/util/log_util.h"
#include "framework/util/serialize_util.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"

namespace ProjectApp {

using namespace Protocol;

namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

// Looked up on every use instead of being kept, as is the login model below.
BaseChannel& Host() { return Channel::Current(); }
LoginModel& Login() { return *ModuleMgr::Instance().GetModel<LoginModel>(); }
double NowInMilliseconds() { return Clock::WallTime() * 1000; }

// The common end of the push methods. Start and end are absolute times in seconds; an empty title
// is sent as no title at all, and end and interval stay 0 for a push that does not repeat.
void SchedulePush(const std::string& type, const std::string& content, const std::string& title, int start,
                  int end = 0, int interval = 0) {
  C2S_push request;
  request.data =
      C2S_push_data{type, content, title.empty() ? std::nullopt : std::optional(title), start, end, interval};
  request.Send();
  LogUtil::Log("[ChannelMgr]SendPush: " + DateUtils::GetTime(start).ToString("yyyy/MM/dd HH:mm:ss"));
}

}  // namespace

const std::string& AdsConst::Video_AdId() { return DeploymentSettings::Get().Video_AdId; }
const std::string& AdsConst::ClosePanel_InterstitialAdId() {
  return DeploymentSettings::Get().ClosePanel_InterstitialAdId;
}
const std::string& AdsConst::GetReward_InterstitialAdId() {
  return DeploymentSettings::Get().GetReward_InterstitialAdId;
}
const std::string& AdsConst::GameOver_InterstitialAdId() {
  return DeploymentSettings::Get().GameOver_InterstitialAdId;
}

void ChannelMgr::Init() {
  ChannelDispatcher& host = ChannelDispatcher::Instance();
  Listen(host, ChannelRawMsg::OnLoginBindToken, {this, &ChannelMgr::OnLoginBindToken});
  Listen(host, ChannelRawMsg::SendAdwords, {this, &ChannelMgr::SendAdwords});
  Listen(host, ChannelRawMsg::OnInterstitialAdClose, {this, &ChannelMgr::OnInterstitialAdClose});
  Listen(host, ChannelRawMsg::OnVideoAdFaiToLoaded, {this, &ChannelMgr::OnVideoAdFaiToLoaded});
  Listen(host, ChannelRawMsg::OnVideoAdOpen, {this, &ChannelMgr::OnVideoAdOpen});
  // ChannelMsg_CommonCtrl listens to the same event and counts the video for the task; here the
  // waiting caller gets its answer.
  Listen(host, ChannelRawMsg::OnVideoAdRewarded, {this, &ChannelMgr::OnVideoAdRewarded});
  Listen(host, ChannelRawMsg::OnVideoAdClosed, {this, &ChannelMgr::OnVideoAdClosed});
  Listen(host, ChannelRawMsg::OnAdEvent, {this, &ChannelMgr::OnAdEvent});
  Listen(AppDispatcher::Instance(), AppMsg::UI_ShowPlatformTipsUI, {this, &ChannelMgr::OnShowPlatformTipsUI});
  ListenToServer<S2C_push>({this, &ChannelMgr::OnS2CPush});
}

void ChannelMgr::StartUp() {
  // The timer is created once and paused straight away. It runs only while AwaitVideoAd has
  // switched it on.
  m_videoAdCheckTimer =
      TimerUtil::GlobalTimer()->AddLoopTimer(loopCheckVideoAdTime, {this, &ChannelMgr::OnCheckVideoAd});
  SetPolling(false);
}

void ChannelMgr::Dispose() {
  BaseMgr::Dispose();
  StopListening();
  // The timer exists only after StartUp, so a manager that was never started has none to dispose
  // of.
  if (m_videoAdCheckTimer) m_videoAdCheckTimer->Dispose();
}

// Rewarded videos

void ChannelMgr::ShowVideoAd(const std::string& videoAdId, AdCallback callback) {
  constexpr float kWaitSeconds = 5;
  // With no video loaded, the caller hears false at once: no window opens, no showing is counted
  // and no callback is stored. The load started here serves a later attempt.
  if (!Host().isPreLoadVideoAdSuccess(videoAdId)) {
    PreloadVideoAd(videoAdId);
    App::ShowPlatformTipsUI(VideoAdLoadingInfo);
    return callback(false);
  }
  // A caller that asks again from inside its answer gets a window of its own, in place of the answered one.
  if (m_isAnsweringVideoAd) App::HideWaitUI();
  // Numbers the wait windows, so that a handler that finishes late can tell its own window from a
  // newer one.
  ++m_videoAdShowings;
  // A popup stays locked until it is answered, so a video that never opens counts as failed.
  App::DisplayWaitTimeUI(kWaitSeconds, {this, [this] {
                                          App::ShowPlatformTipsUI(VideoAdFailedInfo);
                                          FinishVideoAd(false);
                                        }});
  // Stored before the host is called, so the callback is in place even if the host answers from
  // within showVideoAd.
  m_videoAdCallBack = std::move(callback);
  Host().showVideoAd(videoAdId, 0);
  SendPlayerEvent("video_ad_play");
}

void ChannelMgr::PreloadVideoAd(const std::string& videoAdId) { Host().preLoadVideoAd(videoAdId); }

// Answers the waiting caller and returns the number of the showing that was answered. The number
// is read before the callback runs, because the callback may start another video and raise the
// counter.
std::uint64_t ChannelMgr::FinishVideoAd(bool isRewarded) {
  const std::uint64_t answered = m_videoAdShowings;
  // Marks the time in which the callback runs and puts the earlier value back on leaving, even
  // through an exception. Restoring the old value instead of false keeps the mark for an outer
  // answer when answers are nested.
  struct Answering {
    bool& flag;
    bool wasSet;
    ~Answering() { flag = wasSet; }
  } answering{m_isAnsweringVideoAd, std::exchange(m_isAnsweringVideoAd, true)};
  // The member is emptied before the call. A callback that shows another video can then store its
  // own without losing it, and a close that follows a reward does not reach the first caller
  // again.
  std::exchange(m_videoAdCallBack, {})(isRewarded);
  return answered;
}

// Hides the window only if no newer showing has begun. If showing 3 is answered and its callback
// starts showing 4, the call arrives with 3, finds 4 and leaves the new window up.
void ChannelMgr::HideVideoAdWaitUI(std::uint64_t showing) {
  if (showing == m_videoAdShowings) App::HideWaitUI();
}

// Only the window goes; the callback stays stored until the video is rewarded, closed or reported
// as failed.
void ChannelMgr::OnVideoAdOpen() { App::HideWaitUI(); }

void ChannelMgr::OnVideoAdRewarded() {
  // The caller is answered first and the window hidden last, with the number from the answer
  // deciding whether it is still this showing's window.
  const std::uint64_t showing = FinishVideoAd(true);
  RefreshVideoAdState();
  HideVideoAdWaitUI(showing);
  SendPlayerEvent("video_ad_complete");
}

void ChannelMgr::OnVideoAdClosed() {
  const std::uint64_t showing = FinishVideoAd(false);
  RefreshVideoAdState();
  HideVideoAdWaitUI(showing);
}

void ChannelMgr::OnVideoAdFaiToLoaded() {
  // The window is taken down before the tip is shown, and then a fresh video is requested for the
  // next attempt.
  HideVideoAdWaitUI(FinishVideoAd(false));
  App::ShowPlatformTipsUI(VideoAdFailedInfo);
  PreloadVideoAd();
}

// Asks the host and keeps the answer in m_isVideoAdFinish, which the polling and the binding read;
// the single equals sign is an assignment.
bool ChannelMgr::CheckVideoAdLoaded() {
  return m_isVideoAdFinish = Host().isPreLoadVideoAdSuccess(AdsConst::Video_AdId());
}

void ChannelMgr::SetPolling(bool isActive) {
  // May be called before StartUp, when there is no timer yet.
  if (m_videoAdCheckTimer) m_videoAdCheckTimer->SetActive(isActive);
}

// Reports to the bound listener that no video is ready, then switches polling on and requests a
// load, so that a later tick can report the opposite.
void ChannelMgr::AwaitVideoAd() {
  m_onVideoAdStateFunc(false);
  SetPolling(true);
  PreloadVideoAd();
}

void ChannelMgr::RefreshVideoAdState() {
  if (!CheckVideoAdLoaded()) AwaitVideoAd();
}

// Runs on each tick of the timer. While the host has no video, it requests one again and returns
// with polling still on. Once one is loaded, the listener hears true and polling stops.
void ChannelMgr::OnCheckVideoAd() {
  if (!m_isVideoAdFinish) {
    if (!CheckVideoAdLoaded()) return PreloadVideoAd();
    m_onVideoAdStateFunc(true);
  }
  SetPolling(false);
}

// Keeps one listener, so a second binding replaces the first. If a video is already known to be
// ready, the listener hears true before this method returns.
void ChannelMgr::StartBindVideoAdState(AdCallback func) {
  m_onVideoAdStateFunc = std::move(func);
  m_isVideoAdFinish ? m_onVideoAdStateFunc(true) : RefreshVideoAdState();
}

void ChannelMgr::EndBindVideoAdState() {
  // Drops the listener so that a closed view is not called, and stops polling, which served that
  // listener.
  m_onVideoAdStateFunc = {};
  SetPolling(false);
}

// Interstitials

void ChannelMgr::preClosePanelLoadInterstitialAd() {
  Host().preLoadInterstitialAd(AdsConst::ClosePanel_InterstitialAdId());
}
void ChannelMgr::preGetRewardLoadInterstitialAd() {
  Host().preLoadInterstitialAd(AdsConst::GetReward_InterstitialAdId());
}
// Loads the game-over advert, the one that ShowGameEndInterstitialAd shows.
void ChannelMgr::preGetRewardInterstitialAd() {
  Host().preLoadInterstitialAd(AdsConst::GameOver_InterstitialAdId());
}
// Answers for the close-panel advert alone, not for the other two placements.
bool ChannelMgr::isPreLoadIntersititialAd() const {
  return Host().isPreLoadIntersititialAd(AdsConst::ClosePanel_InterstitialAdId());
}

bool ChannelMgr::CanShowInterstitial() const {
  // IDP is a percentage, turned into a fraction and held between 0 and 2: 30 gives 0.3, 250 gives
  // 2 and a negative value gives 0.
  const auto chance = static_cast<float>(std::clamp(Login().loginData->basic->IDP / 100, 0.0, 2.0));
  // A chance of 0 skips the draw, and since 0 < 0 is false, no advert is shown. With a chance of
  // 0.3, a draw of 0.2 shows one and a draw of 0.5 does not.
  const float draw = chance == 0 ? 0 : Random::Value();
  LogUtil::LogFormat("[ChannelMgr]CanShowInterstitial Chance:{0} Draw:{1} {2}", chance, draw, draw < chance);
  return draw < chance;
}

void ChannelMgr::ShowInterstitialAd(const std::string& adPlacement, AdCallback callback) {
  // The caller hears of a failed draw too: a flow that goes on from the callback would otherwise stall.
  if (!CanShowInterstitial()) return callback(false);
  // Kept until OnInterstitialAdClose answers with true, so that true means the advert was shown
  // and closed.
  m_interstitialAdCallBack = std::move(callback);
  Host().showInterstitialAd(adPlacement);
  SendPlayerEvent("interstitial_ad_show");
}

void ChannelMgr::ShowClosePanelInterstitialAd(AdCallback callback) {
  ShowInterstitialAd(AdsConst::ClosePanel_InterstitialAdId(), std::move(callback));
}
void ChannelMgr::ShowGetRewardInterstitialAd(AdCallback callback) {
  ShowInterstitialAd(AdsConst::GetReward_InterstitialAdId(), std::move(callback));
}
void ChannelMgr::ShowGameEndInterstitialAd(AdCallback callback) {
  ShowInterstitialAd(AdsConst::GameOver_InterstitialAdId(), std::move(callback));
}
// Empties the member before calling, so a callback that shows another interstitial keeps the one
// it stores.
void ChannelMgr::OnInterstitialAdClose() { std::exchange(m_interstitialAdCallBack, {})(true); }

// Analytics

void ChannelMgr::SendPlayerEvent(const std::string& eventKey) {
  // Players marked as new are counted under names of their own: "share" becomes "new_user_share".
  SendStatisticEvent((Login().isNewUser ? "new_user_" : "") + eventKey);
}
void ChannelMgr::SendStatisticEvent(const std::string& eventKey) { Host().onEvent(eventKey); }
void ChannelMgr::SendStatisticEventWithParam(const std::string& eventKey, const std::string& param) {
  Host().onEventParam(eventKey, param);
}
void ChannelMgr::SendStatisticEventWithTime(const std::string& eventKey, int time, bool isLog) {
  Host().onEventValue(eventKey, time, isLog);
}
void ChannelMgr::StartStatisticTimeEvent(const std::string& eventKey) {
  // Starting the same key again overwrites the earlier start, so the time runs from the last call.
  m_timeEventStatisticDict[eventKey] = NowInMilliseconds();
}
void ChannelMgr::DeleteStatisticTimeEvent(const std::string& eventKey) {
  m_timeEventStatisticDict.erase(eventKey);
}

// Sends the time since the matching start, in milliseconds. The entry is removed whether or not
// anything is sent, so a second end without a new start reports nothing.
void ChannelMgr::EndStatisticTimeEvent(const std::string& eventKey, int maxMillSecond, bool isLog) {
  const auto start = m_timeEventStatisticDict.extract(eventKey);
  const double elapsed = start ? NowInMilliseconds() - start.mapped() : 0;
  // Drops a missing start, which counts as 0, a clock that was set back, and times over the limit.
  // With a limit of 60000, 2500 is sent and 61000 is not.
  if (elapsed > 0 && elapsed <= maxMillSecond)
    SendStatisticEventWithTime(eventKey, static_cast<int>(elapsed), isLog);
}

void ChannelMgr::SendFBEvent(const std::string& key) { Host().onFBEvent(key); }
void ChannelMgr::SendFBEvent(const std::string& key, double value) { Host().onFBEvent(key, value); }
void ChannelMgr::SendFBEvent(const std::string& key, const std::string& value) {
  Host().onFBEvent(key, value);
}
// Turns the parameters into JSON and passes them to the overload that takes a text.
void ChannelMgr::SendFBEvent(const std::string& key, const FBParameters& parameters) {
  SendFBEvent(key, SerializeUtil::ToJson(parameters));
}
void ChannelMgr::SendFBEvent(const std::string& key, double valueToSum, const std::string& parametersJson) {
  Host().onFBEvent(key, valueToSum, parametersJson);
}
void ChannelMgr::SendFBEvent(const std::string& key, double valueToSum, const FBParameters& parameters) {
  SendFBEvent(key, valueToSum, SerializeUtil::ToJson(parameters));
}

// Sharing

void ChannelMgr::Share(const std::string& code, bool isWhitelist) {
  LogUtil::LogFormat("[ChannelMgr]Share Code:{0} IsWhitelist:{1}", code, isWhitelist);
  ShareText(isWhitelist ? AppCommonVOStatic::ShareContentWhiteList : AppCommonVOStatic::ShareContentBlackList,
            code);
  SendPlayerEvent("share");
}

void ChannelMgr::PayPalTrialShare() {
  const std::string& code = Login().loginData->invite_code;
  LogUtil::LogFormat("[ChannelMgr]PayPalTrialShare Code:{0}", code);
  ShareText(AppCommonVOStatic::ShareContentPayPalTrial, code);
  SendStatisticEvent("paypaltrial_share");
}

// Builds two texts that differ only in the link, one for WhatsApp and one for other targets, and
// hands both to the host as JSON. The code goes into the format and again onto the end of each
// link. Login data with its share links must be present.
void ChannelMgr::ShareText(const std::string& format, const std::string& code) {
  const ShareLinks& links = *Login().loginData->conf->share_links;
  const std::string text = TextFormat::Format(format, AppProjectInfo_Frame::AppName, code);
  Host().share(SerializeUtil::ToJson(ShareContent{text + links.whatsapp + code, text + links.more + code}));
}

// Reports to the server

void ChannelMgr::SendTestPush(const std::string& type, const std::string& content, const std::string& title,
                              int second) {
  SchedulePush(type, content, title, DateUtils::GetNowClientTime() + second);
}

void ChannelMgr::SendOncePush(const std::string& type, const std::string& content, const std::string& title,
                              int hour) {
  // Counts from now, not from a time of day: an hour of 2 becomes 7200 seconds.
  SendTestPush(type, content, title, hour * kHour);
}

void ChannelMgr::SendPush(const std::string& type, const std::string& content, const std::string& title,
                          int dayOffset, int hour, int minute, int interval) {
  constexpr int kRepeatDays = 15;
  // Today's midnight by the local clock, the base for both start and end. A dayOffset of 1 with
  // hour 9 and minute 30 starts 86400 + 34200 = 120600 seconds after it.
  const int midnight = DateUtils::ConvertDateTimeInt(DateTime::Now().Date());
  // A repeating push ends 15 days after today's midnight, whatever dayOffset is; without an
  // interval, the end is 0.
  SchedulePush(type, content, title, midnight + dayOffset * kDay + hour * kHour + minute * 60,
               interval > 0 ? midnight + kRepeatDays * kDay : 0, interval);
}

void ChannelMgr::SendClearPush(const std::optional<std::vector<std::string>>& types) {
  // No list means no request, whereas an empty list is still sent.
  if (!types) return;
  C2S_clear_push request;
  request.data->types = *types;
  request.Send();
}

void ChannelMgr::SendAdwords() {
  C2S_adwords request;
  // Puts the host's referrer into the request and keeps a copy for the test and the log line
  // below.
  const std::string referrer = request.data.emplace().referrer = Host().getAdWords();
  if (referrer.empty()) return;
  // The host's copy is cleared only once the send has succeeded, so a referrer that did not get
  // through is still there for the next SendAdwords.
  if (WSNetMgr::Instance().ImmediateSend(request)) Host().clearAdWords();
  LogUtil::Log("[ChannelMgr]SendAdwords: " + referrer);
}

void ChannelMgr::OnAdEvent(const Payload& json) {
  C2S_ad_event request;
  // The host delivers the event as JSON text, which is read into the request's record and sent on.
  request.data = SerializeUtil::ToObject<C2S_ad_event_data>(json.As<std::string>());
  request.Send();
  LogUtil::Log("[ChannelMgr]OnAdEvent: " + json.As<std::string>());
}

void ChannelMgr::OnShowPlatformTipsUI(const Payload& text) { Host().toast(text.As<std::string>()); }

void ChannelMgr::OnS2CPush(const S2C_push&) { LogUtil::Log("[ChannelMgr]OnS2CPush"); }

// Reads the host's raw JSON into a FirebaseUserInfo and sends it out again as a ChannelMsg, the
// form that ChannelMsg_CommonCtrl waits for.
void ChannelMgr::OnLoginBindToken(const Payload& json) {
  ChannelDispatcher::Instance().Dispatch(ChannelMsg::OnLoginBindToken,
                                         SerializeUtil::ToObject<FirebaseUserInfo>(json.As<std::string>()));
}

}  // namespace ProjectApp
