#pragma once

#include <cstdint>
#include <map>

#include "app/prelude.h"
#include "framework/core/base_mgr.h"
#include "framework/core/subscriber.h"
#include "framework/util/json_record.h"

namespace Keltrin {
class TimerInfo;
}

namespace ProjectApp::Protocol {
struct S2C_push;
}

namespace ProjectApp {

/// The advert placements of this deployment.
struct AdsConst {
  static const std::string& Video_AdId();
  static const std::string& ClosePanel_InterstitialAdId();
  static const std::string& GetReward_InterstitialAdId();
  static const std::string& GameOver_InterstitialAdId();
};

/// What the host's share sheet is given.
struct ShareContent {
  std::string whatsapp;
  std::string more;

  JSON_RECORD(whatsapp, more)
};

/// The game's use of the device channel: adverts, analytics, sharing and push notifications. One video and
/// one interstitial can be pending; a new one replaces the callback of the last without calling it.
class ChannelMgr : public BaseMgr<ChannelMgr>, private Subscriber {
 public:
  using AdCallback = Delegate<bool>;
  using FBParameters = OrderedMap<std::string, JsonValue>;

  static constexpr const char* VideoAdFailedInfo = "Watching video failed, Please try again.";
  static constexpr const char* VideoAdLoadingInfo = "Watch video loading, Please try again.";
  static constexpr float loopCheckVideoAdTime = 5;  ///< Seconds.

  void Init() override;
  void StartUp() override;
  void Dispose() override;

  /// The callback hears once whether the video rewarded the player; at once when none is loaded.
  void ShowVideoAd(AdCallback callback) { ShowVideoAd(AdsConst::Video_AdId(), std::move(callback)); }
  void ShowVideoAd(const std::string& videoAdId, AdCallback callback);
  void PreloadVideoAd(const std::string& videoAdId = AdsConst::Video_AdId());
  /// Tells one screen when the video stops or starts being available.
  void StartBindVideoAdState(AdCallback func);
  void EndBindVideoAdState();
  void RefreshVideoAdState();

  void preClosePanelLoadInterstitialAd();
  void preGetRewardLoadInterstitialAd();
  /// Preloads the game-over placement.
  void preGetRewardInterstitialAd();
  /// Of the close-panel placement.
  bool isPreLoadIntersititialAd() const;
  /// One draw against the chance that the server set.
  bool CanShowInterstitial() const;
  /// The callback hears true when the advert closes, or false at once when the draw fails.
  void ShowInterstitialAd(const std::string& adPlacement, AdCallback callback = {});
  void ShowClosePanelInterstitialAd(AdCallback callback = {});
  void ShowGetRewardInterstitialAd(AdCallback callback = {});
  void ShowGameEndInterstitialAd(AdCallback callback = {});

  void SendStatisticEvent(const std::string& eventKey);
  void SendStatisticEventWithParam(const std::string& eventKey, const std::string& param);
  void SendStatisticEventWithTime(const std::string& eventKey, int time, bool isLog = true);
  void StartStatisticTimeEvent(const std::string& eventKey);
  /// Reports the milliseconds since the start, unless they exceed the maximum.
  void EndStatisticTimeEvent(const std::string& eventKey, int maxMillSecond = std::numeric_limits<int>::max(),
                             bool isLog = true);
  void DeleteStatisticTimeEvent(const std::string& eventKey);

  void SendFBEvent(const std::string& key);
  void SendFBEvent(const std::string& key, double value);
  void SendFBEvent(const std::string& key, const std::string& value);
  void SendFBEvent(const std::string& key, const FBParameters& parameters);
  void SendFBEvent(const std::string& key, double valueToSum, const std::string& parametersJson);
  void SendFBEvent(const std::string& key, double valueToSum, const FBParameters& parameters);

  /// The outcome arrives as `ChannelRawMsg::ShareSuccess`.
  void Share(const std::string& code, bool isWhitelist);
  void PayPalTrialShare();

  /// These ask the server for a notification: so many seconds or hours from now, or at a local time of day.
  void SendTestPush(const std::string& type, const std::string& content, const std::string& title,
                    int second);
  void SendOncePush(const std::string& type, const std::string& content, const std::string& title, int hour);
  /// With a positive interval it repeats, until 15 days from last midnight.
  void SendPush(const std::string& type, const std::string& content, const std::string& title, int dayOffset,
                int hour, int minute, int interval);
  void SendClearPush(const std::optional<std::vector<std::string>>& types);

  /// Reports the install referrer, which needs no login.
  void SendAdwords();

 private:
  /// Sends the event, or its "new_user_" twin for a new player.
  void SendPlayerEvent(const std::string& eventKey);
  void ShareText(const std::string& format, const std::string& code);
  bool CheckVideoAdLoaded();
  void AwaitVideoAd();
  void SetPolling(bool isActive);
  /// Answers the caller of the video, and tells which showing of a video that was.
  std::uint64_t FinishVideoAd(bool isRewarded);
  /// Closes the busy window of that showing, unless its caller has asked for another video since.
  void HideVideoAdWaitUI(std::uint64_t showing);

  void OnCheckVideoAd();
  void OnVideoAdOpen();
  void OnVideoAdRewarded();
  void OnVideoAdClosed();
  void OnVideoAdFaiToLoaded();
  void OnInterstitialAdClose();
  void OnAdEvent(const Payload& json);
  void OnLoginBindToken(const Payload& json);
  void OnShowPlatformTipsUI(const Payload& text);
  void OnS2CPush(const Protocol::S2C_push& push);

  AdCallback m_interstitialAdCallBack;
  AdCallback m_videoAdCallBack;
  AdCallback m_onVideoAdStateFunc;
  bool m_isVideoAdFinish = false;       ///< The video was loaded when last asked about.
  std::uint64_t m_videoAdShowings = 0;  ///< Loaded videos asked for so far.
  bool m_isAnsweringVideoAd = false;
  std::shared_ptr<TimerInfo> m_videoAdCheckTimer;
  std::map<std::string, double> m_timeEventStatisticDict;  ///< Start times, in milliseconds since 1970.
};

}  // namespace ProjectApp
