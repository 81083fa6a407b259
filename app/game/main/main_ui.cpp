#include "app/game/main/main_ui.h"

#include "app/features/redeem/redeem_type.h"
#include "app/game/effects/effect_mgr.h"
#include "app/game/gp_card/gp_card_exchange_ui.h"
#include "app/shell/channel/channel_mgr.h"
#include "app/shell/common/common_global.h"
#include "app/shell/config/fishing_tables.h"
#include "app/shell/config/static_tables.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/core/date_time_mgr.h"
#include "framework/core/module_mgr.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/presentation/audio_mgr.h"
#include "framework/presentation/ui_mgr.h"
#include "platform/core/clock.h"

namespace ProjectApp {

namespace {

constexpr char kReadyText[] = "Tap to Fishing";

/// One of the three things that coins buy.
struct Upgrade {
  int (PreferencesMgr::*level)() const;
  void (PreferencesMgr::*setLevel)(int);
  std::int64_t PropertyConsumeVO::*price;
  std::string (*describe)(const PropertyVO&);

  int Level() const { return (Prefs().*level)(); }
  double Cost() const {
    return static_cast<double>(*PropertyConsumeVOModel::Instance().GetVO(Level()).*price);
  }
  bool IsMax() const { return Level() >= PropertyVOModel::Instance().GetCount(); }
  bool CanBuy() const { return !IsMax() && Cost() <= Prefs().Coin(); }

  template <class Button>
  void Show(const Handle<Button>& button) const {
    button->SetEnabled(CanBuy());
    button->text_coins->SetText(IsMax() ? "Max" : LogicHelp::GetTwoPointCurrencyStr(Cost()));
    button->text_number->SetText(describe(*PropertyVOModel::Instance().GetVO(Level())));
  }

  void BuyWith(const Handle<Gui::Button>& button) const {
    button->onClick.Set([*this, button] {
      if (!CanBuy()) return;
      AudioMgr::Instance().PlayOnceEffect("yangchengshengji");
      Prefs().SetCoin(Prefs().Coin() - Cost());
      (Prefs().*setLevel)(Level() + 1);
      EffectMgr::Instance().ShowUIEffect(E_EffectType::eff_Levelup, button, button->Size() / 2.0f);
    });
  }
};

constexpr Upgrade kLength{&PreferencesMgr::Lv_Length, &PreferencesMgr::SetLv_Length,
                          &PropertyConsumeVO::length,
                          [](const PropertyVO& row) { return Format("{0} M", row.fishingLength); }};
constexpr Upgrade kStrength{&PreferencesMgr::Lv_strength, &PreferencesMgr::SetLv_strength,
                            &PropertyConsumeVO::number,
                            [](const PropertyVO& row) { return Format("{0} fish", row.fishingNumber); }};
constexpr Upgrade kEarnings{&PreferencesMgr::Lv_Earning, &PreferencesMgr::SetLv_Earning,
                            &PropertyConsumeVO::offlineRevenue,
                            [](const PropertyVO& row) { return ToText(row.offlineRevenue, "p0"); }};

int Saturated(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// The server's time as a stored stamp can hold it: the clocks stand still at either end of that range
/// rather than wrap around, whatever time the server sends.
int ServerNow() { return Saturated(DateTimeMgr::Instance().GetServerCurrTimestamp()); }

}  // namespace

void MainUI::AddListener() {
  UICtrlDispatcher& bus = UICtrlDispatcher::Instance();
  Listen(bus, UICtrlMsg::Back2Main, {this, &MainUI::OnBack2Main});
  Listen(bus, UICtrlMsg::UpdateEnergyTime, {this, &MainUI::OnUpdateEnergyTime});
  Listen(bus, UICtrlMsg::UpdateProfitProgress, {this, &MainUI::SetProfit});
  Listen(bus, UICtrlMsg::MainUI_Hide, {this, &MainUI::Hide});
  Listen(bus, UICtrlMsg::MainUI_Show, {this, &MainUI::Display});
  Listen(CtrlDispatcher::Instance(), CtrlMsg::Info_Updated, {this, &MainUI::SetEntrances});
  for (const char* level :
       {PreferencesMsg::lv_Earning, PreferencesMsg::lv_Length, PreferencesMsg::lv_strength}) {
    Listen(PreferencesDispatcher<int>::Instance(), level, {this, &MainUI::SetDevelopItems});
  }
  Listen(PreferencesDispatcher<double>::Instance(), PreferencesMsg::coin, {this, &MainUI::SetDevelopItems});
  Listen(PreferencesDispatcher<int>::Instance(), PreferencesMsg::energy, {this, &MainUI::SetEnergy});
}

void MainUI::OnOpen(const Payload&) {
  const auto opens = [](const Handle<Gui::Button>& button, MsgId id, Payload args = {}) {
    button->onClick.Set([=] { SendUI(id, args); });
  };
  opens(ui->btn_map, UICtrlMsg::MapUI_Open);
  opens(ui->btn_setting, UICtrlMsg::SettingUI_Open);
  opens(ui->btn_invite, UICtrlMsg::C_OpenInviteUI);
  opens(ui->btn_redeem, UICtrlMsg::C_OpenRedeemUI, RedeemType::paypal);
  opens(ui->btn_fishChart, UICtrlMsg::FishDisplayUI_Open);
  opens(ui->btn_gpCard, UICtrlMsg::GPCardExchangeUI_Open);
  opens(ui->btn_active, UICtrlMsg::ActivityUI_Open);
  ui->com_profit->onClick.Set({this, &MainUI::OnProfitClick});
  ui->com_tap->onClick.Set({this, &MainUI::OnTapClick});
  kLength.BuyWith(ui->btn_length);
  kStrength.BuyWith(ui->btn_strength);
  kEarnings.BuyWith(ui->btn_earnings);

  constexpr float kSwingSeconds = 1;
  constexpr float kPulseSeconds = 0.5f;
  m_tapTweener =
      Tweens::Value(this, -90.0f, 90, kSwingSeconds, {ui->icon_pointer, &Gui::Element::SetRotation})
          .SetLoops(Tween::kForever, LoopMode::Yoyo);
  Tweens::Value(this, Vec2(1), Vec2(0.9f), kPulseSeconds, {ui->com_profit, &Gui::Element::SetScale})
      .SetLoops(Tween::kForever, LoopMode::Yoyo);
  ui->pb_energy->SetMax(CommonVOStatic::energy_Max);
  ui->com_tap->text_tap->SetText(kReadyText);
  ui->text_time->SetVisible(false);
  SetDevelopItems();
  SetEnergy();
  SetEntrances();
}

float MainUI::getResultByPercent(float angle) {
  constexpr std::pair<float, float> kBands[] = {{45, 1}, {85, 1.2f}, {95, 1.5f}, {135, 1.2f}};
  for (const auto& [bound, multiplier] : kBands) {
    if (angle < bound) return multiplier;
  }
  return 1;
}

void MainUI::OnTapClick() {
  if (!m_canTap || Prefs().Energy() <= 0) return;
  ChannelMgr::Instance().SendStatisticEvent("fish_total");
  LogicConst::isBoxFish = false;
  const float multiplier = getResultByPercent(ui->icon_pointer->Rotation() + 90);
  const auto deepest = static_cast<float>(MissionVOModel::Instance().GetVO(Prefs().Layer())->depthMax);
  LogicHelp::Model().length =
      std::min(deepest, multiplier * static_cast<float>(LogicHelp::GetDevelopLength()));
  ui->com_tap->text_tap->SetText(ToText(multiplier, "p0"));
  m_tapTweener.Pause();
  Prefs().SetEnergy(Prefs().Energy() - 1);
  SetCanTap(false);
  LogicHelp::DelayCall(this, 1, {this, &MainUI::RealTap});
  AudioMgr::Instance().PlayUIAudio();
}

void MainUI::RealTap() {
  SendUI(UICtrlMsg::TapResult);
  LogicHelp::DelayCall(this, 1, [] { SendUI(UICtrlMsg::PullUI_Open); });
  SendUI(UICtrlMsg::MainUI_Hide);
  SendUI(UICtrlMsg::BasicInfoUI_Close);
}

void MainUI::OnBack2Main() {
  ui->com_tap->text_tap->SetText(kReadyText);
  SetCanTap(true);
  m_tapTweener.Resume();
  SendUI(UICtrlMsg::BasicInfoUI_Open);
}

void MainUI::SetCanTap(bool canTap) {
  if (std::exchange(m_canTap, canTap) == canTap) return;
  // A popup opened as the cast begins would hang over it, and a gold hook won meanwhile would end with it.
  ui->SetTouchable(canTap);
  UIMgr::Instance().SetWorldRaycasterEnabled(canTap);
}

void MainUI::SetDevelopItems() {
  kLength.Show(ui->btn_length);
  kStrength.Show(ui->btn_strength);
  kEarnings.Show(ui->btn_earnings);
}

void MainUI::SetEnergy() { ui->pb_energy->SetValue(Prefs().Energy()); }

void MainUI::OnUpdateEnergyTime(const Payload& seconds) {
  ui->text_time->SetVisible(seconds.As<int>() != 0);
  ui->text_time->SetText(DateTimeMgr::GetIntervalMSTextEn(seconds.As<int>()));
}

void MainUI::SetProfit() {
  // This runs in every physics step, and the amount changes once a period.
  if (std::exchange(m_shownProfit, Prefs().Profit()) != Prefs().Profit())
    ui->com_profit->text_profit->SetText(LogicHelp::GetTwoPointCurrencyStr(m_shownProfit));
  ui->com_profit->PB_profit->SetValue(LogicHelp::Model().progress);
}

void MainUI::OnProfitClick() {
  if (Prefs().Profit() == 0) return;
  SendUI(UICtrlMsg::GoldProfitUI_Open);
  ChannelMgr::Instance().SendStatisticEvent("gold_UI");
}

void MainUI::SetEntrances() {
  ui->btn_gpCard->SetVisible(
      ModuleMgr::Instance().GetModel<GPCardExchangeModel>()->IsGooglePlayCardVisable());
  ui->btn_redeem->SetVisible(Global().GiftSwitch());
}

void MainUICtrl::AddListener() {
  Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, &MainUICtrl::OnGameStart});
}

void MainUICtrl::OnGameStart() {
  OpenUI();
  if (Prefs().Energy() == -1) Prefs().SetEnergy(CommonVOStatic::energy_Max);
  InitProfit();
  CheckAll();
  LogicHelp::LoopDelayCall(this, 1, {this, &MainUICtrl::CheckAll});
}

void MainUICtrl::CheckAll() {
  CheckEnergy();
  if (Prefs().Profit_Stamp() == 0) Prefs().SetProfit_Stamp(ServerNow());
}

void MainUICtrl::CheckEnergy() {
  using Settings = CommonVOStatic;
  const int stamp = Prefs().Energy_RecoveryStamp();
  if (stamp == 0) return Prefs().SetEnergy_RecoveryStamp(ServerNow());
  // Two stamps can lie further apart than an int holds, and so can what the refills between them bring.
  const std::int64_t elapsed = std::int64_t{ServerNow()} - stamp;
  std::int64_t remaining = 0;
  if (Prefs().Energy() == Settings::energy_Max) {
    Prefs().SetEnergy_RecoveryStamp(ServerNow());
  } else if (elapsed <= Settings::energy_Time) {
    remaining = Settings::energy_Time - elapsed;
  } else if (Prefs().Energy() < Settings::energy_Max) {
    const int period = std::max(Settings::energy_Time, 1);
    const std::int64_t refills = elapsed / period;
    Prefs().SetEnergy(Saturated(std::min<std::int64_t>(
        Prefs().Energy() + std::int64_t{Settings::energy_Value} * refills, Settings::energy_Max)));
    Prefs().SetEnergy_RecoveryStamp(Saturated(stamp + period * refills));
  }
  SendUI(UICtrlMsg::UpdateEnergyTime, Saturated(remaining));
}

void MainUICtrl::InitProfit() {
  if (Prefs().Profit_Stamp() == 0) Prefs().SetProfit_Stamp(ServerNow());
  PayProfitPeriods(0);
  Tweens::Progress(this, 1, {})
      .SetClock(TweenClock::FixedStep)
      .SetLoops(Tween::kForever)
      .OnUpdate({this, &MainUICtrl::OnFixedUpdate});
}

void MainUICtrl::SyncProfitPrg() {
  PayProfitPeriods(1);
  SendUI(UICtrlMsg::UpdateProfitProgress);
}

void MainUICtrl::PayProfitPeriods(int atLeast) {
  const int period = std::max(CommonVOStatic::profit_duration, 1);
  const std::int64_t now = ServerNow();
  const std::int64_t periods = std::max<std::int64_t>(atLeast, (now - Prefs().Profit_Stamp()) / period);
  Prefs().SetProfit_Stamp(Saturated(std::min(now, Prefs().Profit_Stamp() + periods * period)));
  Prefs().SetProfit(Prefs().Profit() +
                    static_cast<double>(periods) * LogicHelp::GetMaxFishCost() * LogicHelp::GetProfitRatio());
  m_offsetTime = static_cast<float>(now - Prefs().Profit_Stamp());
  LogicHelp::DelayCall(this, static_cast<float>(period) - m_offsetTime, {this, &MainUICtrl::SyncProfitPrg});
}

void MainUICtrl::OnFixedUpdate() {
  m_offsetTime += Clock::DeltaTime();
  LogicHelp::Model().progress = m_offsetTime / static_cast<float>(CommonVOStatic::profit_duration);
  SendUI(UICtrlMsg::UpdateProfitProgress);
}

}  // namespace ProjectApp
