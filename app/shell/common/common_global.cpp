/*
 * Gives the features one place to read the player's balances and settings, to book gains and
 * spendings, and to open common windows. `Init` must run first: it fetches the preferences and
 * models that the getters then read afresh on each call. A gain or spending is checked, handed to
 * the preferences and followed by the callback. Windows open through UI messages that carry their
 * callbacks; a reward window that is not configured is skipped and its callback runs at once.
 */
#include "app/shell/common/common_global.h"

#include "app/features/tasks/task_achievement_ctrl.h"
#include "app/shell/buses.h"
#include "app/shell/channel/channel_mgr.h"
#include "app/shell/common/common_const.h"
#include "app/shell/common/common_load_mgr.h"
#include "app/shell/common_ui_config.h"
#include "app/shell/config/feature_tables.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "app/shell/session/info_ctrl.h"
#include "app/shell/session/login_ctrl.h"
#include "app/shell/util/download_util.h"
#include "framework/core/date_time_mgr.h"
#include "framework/core/module_mgr.h"
#include "framework/net/channel/channel.h"
#include "framework/presentation/audio_mgr.h"
#include "framework/presentation/vibration_helper.h"
#include "framework/util/log_util.h"
#include "framework/util/prefs_util.h"
#include "framework/util/unit_convert_util.h"
#include "platform/ui/loader.h"
#include "platform/ui/stage.h"

namespace ProjectApp {

using namespace Protocol;
using TextFormat::ToText;

void CommonGlobal::Init() {
  preferencesMgr = &Prefs();
  infoModel = ModuleMgr::Instance().GetModel<InfoModel>();
  loginModel = ModuleMgr::Instance().GetModel<LoginModel>();
  taskModel = ModuleMgr::Instance().GetModel<TaskAchievementConfigModel>();
  SetVibration(PrefsUtil::ReadBool(kVibrationKey, Vibration()));
}

S2C_info_data& CommonGlobal::InfoData() const { return infoModel->infoData; }
S2C_reg_login_data& CommonGlobal::LoginData() const { return *loginModel->loginData; }

double CommonGlobal::Cash() const { return InfoData().basic->USD * CashRules().USD_rate; }
std::string CommonGlobal::CashString() const { return ToText(Cash(), "f2"); }
double CommonGlobal::Diamonds() const { return preferencesMgr->credit; }
std::string CommonGlobal::DiamondsString() const { return ToText(Diamonds()); }
double CommonGlobal::Coins() const { return preferencesMgr->Coin(); }
std::string CommonGlobal::CoinsString() const { return UnitConvertUtil::ConvertFloatUnitStr(Coins(), 2); }
std::string CommonGlobal::GPCardString() const {
  return "$ " + ToText(preferencesMgr->TotalGooglePlayCardReward(), "F2");
}

// A configuration without the cash rules counts in dollars, at a rate of 1.
const RedeemCash& CommonGlobal::CashRules() const {
  // Static because the method returns a reference, which an ordinary local would leave dangling.
  static const RedeemCash kDollars{.currency = "$", .USD_rate = 1};
  const Nullable<RedeemCash>& rules = ConfData().redeem_cash;
  return rules ? *rules : kDollars;
}

// Pairs with `Symol`: an empty currency gives a rate of 1 and "$", so the amount and the sign
// agree.
double CommonGlobal::UseRate() const { return CashRules().currency.empty() ? 1 : CashRules().USD_rate; }

std::string CommonGlobal::Symol() const {
  const std::string& currency = CashRules().currency;
  return currency.empty() ? "$" : currency;
}

bool CommonGlobal::CanRedeemCash() const {
  // The test for a positive rate comes first: with a rate of 0 an empty balance would pass, and
  // `RedeemUSD` would divide by 0.
  return CreaditExchangeRate() > 0 && Diamonds() >= CreaditExchangeRate();
}

int CommonGlobal::RedeemUSD() const {
  // The larger step is tried first. At 1000 diamonds a dollar, 120000 give 100, 60000 give 50 and
  // 30000 give 1. The answer is 1 even when nothing can be redeemed, so ask `CanRedeemCash` about
  // that.
  for (const int dollars : {100, 50}) {
    if (CanRedeemCash() && Diamonds() / CreaditExchangeRate() >= dollars) return dollars;
  }
  return 1;
}

bool CommonGlobal::GiftSwitch() const { return infoModel && InfoData().basic->gifts_switch; }

bool CommonGlobal::IsVip() const {
  const std::vector<IAP_Item>& items = InfoData().basic->IAP_items;
  const auto vip = std::ranges::find(items, "vip", &IAP_Item::id);
  // Without a "vip" item the player is no VIP; one that expires at this very second still counts.
  return vip != items.end() && vip->expire_time >= DateTimeMgr::Instance().GetServerCurrTimestamp();
}

bool CommonGlobal::CanShowOffline() const {
  constexpr int kLeastSecondsAway = 300;
  if (!preferencesMgr || preferencesMgr->Offline_timestamp() <= 0) return false;
  // Strictly more: 300 seconds away is too short, 301 is enough.
  return DateTimeMgr::Instance().GetServerCurrTimestamp() - preferencesMgr->Offline_timestamp() >
         kLeastSecondsAway;
}

VORef<rewardsMaxVO> CommonGlobal::TotalRewardsMaxVo() const {
  const auto& table = rewardsMaxVOModel::Instance();
  // Days beyond the table stay at its last entry: with 30 entries, day 45 asks for 30.
  return table.GetVO(std::min(GetDayPassedSinceFirstLogin(), table.GetCount()));
}

std::string CommonGlobal::GetUserName() const {
  return UserPersonal().nick.empty() ? LoginData().invite_code : UserPersonal().nick;
}

std::string CommonGlobal::GetDefaultHead() const {
  return CommonLoadMgr::Instance().LoadGameFguiUrl(CommonConst::defaultHead);
}

void CommonGlobal::GetPlayerHead(Handle<Gui::Loader> loader, const std::string& url) const {
  if (url.empty()) return loader->SetUrl(GetDefaultHead());
  // The handle is copied into the closure, so showing the image does not depend on this call's
  // parameter still being there.
  const auto show = [loader](const std::shared_ptr<const Sprite>& head) { loader->SetSprite(head); };
  DownloadUtil::Instance().DownloadImage(url, {loader.Get(), show}, true);
}

bool CommonGlobal::LoginFacebookOrGoogleStatus() const {
  LogUtil::LogFormat("[CommonGlobal]firebaseIsLogin: {0}", Channel::Current().firebaseIsLogin());
  return Channel::Current().firebaseIsLogin();
}

void CommonGlobal::BindingMobile() const {
  if (!BindMobileStatus()) Channel::Current().accountKitTokenCheck("");
}

bool CommonGlobal::Vibration() const { return VibrationHelper::IsOpenVibration(); }
void CommonGlobal::SetVibration(bool isOn) { VibrationHelper::SetIsOpenVibration(isOn); }

void CommonGlobal::SetMusicStatus(int value) {
  // One number is both switch and volume: 0 turns the music off, 1 turns it on at volume 1.
  AudioMgr::Instance().SetIsOpenBGM(value != 0);
  AudioMgr::Instance().SetBgmVolume(static_cast<float>(value));
}

void CommonGlobal::SetSoundStatus(int value) {
  AudioMgr::Instance().SetIsOpenEffect(value != 0);
  Gui::Stage::Settings().soundVolume = static_cast<float>(value);
}

bool CommonGlobal::RaiseDiamondForAlone(int diamond, RecordPos vo, std::string_view fileName,
                                        const Action& callback) {
  // Spending may empty the balance but not overdraw it: with 30 diamonds, -30 passes and -31 is
  // refused with a tip.
  const bool isAccepted = diamond > 0 || std::int64_t{preferencesMgr->credit} + diamond >= 0;
  isAccepted ? preferencesMgr->SaveCredit(diamond, vo, fileName) : ShowTips("No Enough Diamonds!");
  // Runs after a refusal too; only the return value tells the two apart.
  callback();
  return isAccepted;
}

bool CommonGlobal::RaiseUSDForAlone(float moneys, RecordPos vo, std::string_view fileName, RecordPos limitVo,
                                    std::string_view limitFieldName, const Action& callback) {
  const bool isAccepted = moneys > 0 || preferencesMgr->USD > -moneys;
  if (moneys > 0) {
    // Gains alone carry the day's row and the name of its maximum; a spending is booked without
    // them.
    preferencesMgr->SaveUSD(moneys, vo, fileName, limitVo, limitFieldName, TotalRewardsMaxVo(),
                            "allCashRewardsMax");
  } else if (isAccepted) {
    preferencesMgr->SaveUSD(moneys, vo, fileName, limitVo, limitFieldName);
  } else {
    ShowTips("No Enough Moneys!");
  }
  callback();
  return isAccepted;
}

void CommonGlobal::ShowRewardAni(RewardType type, double lastValue, double newValue, Action callback) {
  ShowRewardAni(type, lastValue, newValue, {0, 0}, {}, std::move(callback));
}

void CommonGlobal::ShowRewardAni(RewardType type, double lastValue, double newValue, Vec2 target,
                                 Handle<Gui::TextField> textField, Action callback) {
  ShowRewardAni(type, lastValue, newValue, target, textField, {}, {}, std::move(callback));
}

void CommonGlobal::ShowRewardAni(RewardType type, double lastValue, double newValue, Vec2 target,
                                 Handle<Gui::TextField> textField, Handle<Gui::Element> highestObj,
                                 std::string audio, Action callback) {
  // Without a reward window the callback runs now, so the steps that wait for it still happen.
  if (!CommonUIConfig::RewardAniUI) return callback();
  SendUI(UICtrlMsg::C_OpenRewardTrasitionUI,
         RewardTrasitionInfo{type, lastValue, newValue, target, textField, highestObj, std::move(audio),
                             std::move(callback)});
}

void CommonGlobal::ShowCongratulateView(std::string url, int rewardNumber, std::string rewardContent,
                                        Action callback) {
  if (!CommonUIConfig::CongratulationUI) return callback();
  // The default closes the window. A caller with its own callback must send that message itself,
  // as `CongratulationToRewardAniFlow` does.
  if (!callback) callback = [] { SendUI(UICtrlMsg::CongratulationUI_Close); };
  SendUI(UICtrlMsg::CongratulationUI_Open,
         CommonCongratulateData{std::move(url), rewardNumber, std::move(rewardContent), std::move(callback)});
}

void CommonGlobal::ShowInterstitialCongratulateView(std::string url, int rewardNumber,
                                                    std::string rewardContent, Action callback) {
  // Asked for before the window opens, because `ShowInterstitialAd` gives up if the advert is not
  // loaded when the window's callback runs.
  ChannelMgr::Instance().preClosePanelLoadInterstitialAd();
  ShowCongratulateView(std::move(url), rewardNumber, std::move(rewardContent), [callback] {
    // The advert's end is not awaited: the next line runs as soon as it has been asked for or
    // refused.
    Global().ShowInterstitialAd(0);
    callback ? callback() : SendUI(UICtrlMsg::CongratulationUI_Close);
  });
}

void CommonGlobal::CongratulationToRewardAniFlow(int diamond, RecordPos vo, std::string fileName,
                                                 Action callback) {
  // Runs after the animation and copies what it captures, because it can outlive this call. The
  // window closes first, the caller's callback runs before the diamonds are booked, and the next
  // start step comes last.
  const Action book = [=] {
    SendUI(UICtrlMsg::CongratulationUI_Close);
    callback();
    Global().RaiseDiamondForAlone(diamond, vo, fileName);
    SendCtrl(CtrlMsg::NextGameStartProcess);
  };
  ShowCongratulateView("congratulation_diamond", diamond, "You've got {0} Diamonds", [=] {
    // The balance is read when the animation starts and is not yet raised: with 200 diamonds and a
    // reward of 50 it counts from 200 to 250, and `book` then adds the 50.
    Global().ShowRewardAni(RewardType::diamond, Global().Diamonds(), Global().Diamonds() + diamond, book);
  });
}

bool CommonGlobal::ShowInterstitialAd(int /*type*/, Delegate<bool> callback) {
  ChannelMgr& channel = ChannelMgr::Instance();
  if (IsVip() || !channel.CanShowInterstitial() || !channel.isPreLoadIntersititialAd()) {
    callback(false);
    return false;
  }
  LogUtil::Log("[CommonGlobal]ShowInterstitialAd");
  channel.ShowClosePanelInterstitialAd(std::move(callback));
  // True means that the advert was asked for; the callback tells when it is over.
  return true;
}

void CommonGlobal::ShowTips(std::string_view content) { SendUI(UICtrlMsg::C_OpenTipsUI, content); }

void CommonGlobal::DispatchLocalBroadcast(const std::string& msg) {
  // Nothing goes to the server here: the text is wrapped in the server's message type and sent as
  // a control message.
  SendCtrl(CtrlMsg::AddBroadcast, S2C_broadcast_data{.msg = BroadcastMsg{msg}});
}

void CommonGlobal::SendBroadcastToSever(const std::string& msg) {
  C2S_broadcast request;
  request.data.emplace().msg = BroadcastMsg{msg};
  request.Send();
}

}  // namespace ProjectApp
