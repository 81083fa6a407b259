#pragma once

#include "app/game/reward_animation/reward_info.h"
#include "app/protocol/login.h"
#include "app/shell/config/record_pos.h"
#include "framework/core/singleton.h"

namespace Gui {
class Element;
class Loader;
class TextField;
}  // namespace Gui

namespace ProjectApp {

class InfoModel;
class LoginModel;
class PreferencesMgr;
class TaskAchievementConfigModel;
struct rewardsMaxVO;

/// The payload of `CongratulationUI_Open`.
struct CommonCongratulateData {
  std::string rewardUrl;  ///< The name of an icon of the common packages.
  int rewardNumber = 0;
  std::string rewardContent;  ///< With {0} for the number.
  Action callback;            ///< Run by the button; it must see to the closing of the window.
};

/// Where screens and features read the player's balances and the server's configuration, and start the shared
/// reward flows. Before `Preferences_Inited`, reading anything but `GiftSwitch` throws.
class CommonGlobal : public Singleton<CommonGlobal> {
 public:
  /// The stored setting behind the vibration switch.
  static constexpr const char* kVibrationKey = "Common_isOpenVibration";

  void Init();

  Handle<PreferencesMgr> preferencesMgr;
  Handle<InfoModel> infoModel;
  Handle<LoginModel> loginModel;
  Handle<TaskAchievementConfigModel> taskModel;

  // The server's records.
  Protocol::S2C_info_data& InfoData() const;
  Protocol::Personal& UserPersonal() const { return *InfoData().personal; }
  Protocol::S2C_reg_login_data& LoginData() const;
  Protocol::Conf& ConfData() const { return *LoginData().conf; }

  // Balances.
  /// The dollar balance in the local currency.
  double Cash() const;
  std::string CashString() const;
  double Diamonds() const;
  std::string DiamondsString() const;
  double Coins() const;
  std::string CoinsString() const;
  std::string GPCardString() const;

  // Turning diamonds into cash.
  /// The configuration's cash rules; dollars at a rate of 1 where it has none.
  const Protocol::RedeemCash& CashRules() const;
  /// Diamonds to the dollar.
  double CreaditExchangeRate() const { return LoginData().gifts_credit_exchange_rate; }
  /// Units of the local currency to the dollar.
  double UseRate() const;
  /// The currency's sign.
  std::string Symol() const;
  std::string Country() const { return CashRules().country; }
  /// Never at an exchange rate of 0.
  bool CanRedeemCash() const;
  /// The largest of 100, 50 and 1 that the diamonds pay for; 1 when they pay for none.
  int RedeemUSD() const;
  double RedeemCashNumber() const { return UseRate() * RedeemUSD(); }
  double RedeemCashConsumeDiamonds() const { return CreaditExchangeRate() * RedeemUSD(); }

  // The player.
  bool GiftSwitch() const;
  int GiftSwitchInt() const { return GiftSwitch() ? 1 : 0; }
  bool IsVip() const;
  /// Away for more than five minutes.
  bool CanShowOffline() const;
  int GetDayPassedSinceFirstLogin() const { return LoginData().login_days; }
  /// The cap on cash rewards for today's login day.
  VORef<rewardsMaxVO> TotalRewardsMaxVo() const;
  /// The nickname, or else the invitation code.
  std::string GetUserName() const;
  std::string GetDefaultHead() const;
  void GetUserHead(Handle<Gui::Loader> loader) const { GetPlayerHead(loader, UserPersonal().icon); }
  /// The loader keeps its picture until the download arrives; an empty address shows the default head.
  void GetPlayerHead(Handle<Gui::Loader> loader, const std::string& url) const;
  bool LoginFacebookOrGoogleStatus() const;
  bool BindMobileStatus() const { return !UserPersonal().mobile.empty(); }
  /// Has the host verify a phone number, unless one is bound; `BindMobileFinish` follows.
  void BindingMobile() const;

  // Switches. A status is 0 for off and 1 for on.
  bool Vibration() const;
  void SetVibration(bool isOn);
  void SetMusicStatus(int value);
  void SetSoundStatus(int value);

  /// Asks the server to change the balance by the amount in the record's field `fileName`. A spending that
  /// the balance cannot cover is refused with a tip. Either way the callback runs before the return.
  bool RaiseDiamondForAlone(int diamond, RecordPos vo, std::string_view fileName,
                            const Action& callback = {});
  bool RaiseUSDForAlone(float moneys, RecordPos vo, std::string_view fileName, RecordPos limitVo,
                        std::string_view limitFieldName, const Action& callback = {});

  /// Counts a balance up from one value to another; the callback then books the reward. Without a target it
  /// is the top bar's counter.
  void ShowRewardAni(RewardType type, double lastValue, double newValue, Action callback);
  void ShowRewardAni(RewardType type, double lastValue, double newValue, Vec2 target,
                     Handle<Gui::TextField> textField, Action callback);
  void ShowRewardAni(RewardType type, double lastValue, double newValue, Vec2 target,
                     Handle<Gui::TextField> textField, Handle<Gui::Element> highestObj, std::string audio,
                     Action callback);

  /// The window's button runs the callback, which sends `CongratulationUI_Close`; without one it just closes.
  void ShowCongratulateView(std::string url, int rewardNumber, std::string rewardContent,
                            Action callback = {});
  /// The same, with the chance of an interstitial before the callback.
  void ShowInterstitialCongratulateView(std::string url, int rewardNumber, std::string rewardContent,
                                        Action callback = {});
  /// The window, then the count-up, then the callback and the booking of the diamonds.
  void CongratulationToRewardAniFlow(int diamond, RecordPos vo, std::string fileName, Action callback = {});

  /// Whether the player passed the first of the two draws. The callback hears whether an advert was shown.
  bool ShowInterstitialAd(int type, Delegate<bool> callback = {});
  void ShowTips(std::string_view content);
  /// Shows the text on this player's marquee only.
  void DispatchLocalBroadcast(const std::string& msg);
  void SendBroadcastToSever(const std::string& msg);
};

inline CommonGlobal& Global() { return CommonGlobal::Instance(); }

}  // namespace ProjectApp
