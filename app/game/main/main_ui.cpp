/*
 * Runs the main screen and the two clocks behind it. `MainUICtrl` opens the screen at game start,
 * then checks the energy once a second and pays idle profit by a timer that sets itself again. The
 * results go into the preferences and out as messages; `MainUI` listens to both and redraws. A tap
 * spends energy, fixes the cast's length in the shared model and locks the screen until
 * `Back2Main` unlocks it. Both clocks rest on stored stamps of server time, so time spent away
 * counts as well.
 */
#include "app/game/main/main_ui.h"

#include "app/features/redeem/redeem_type.h"
#include "app/game/audio_name.h"
#include "app/game/effects/effect_mgr.h"
#include "app/game/gp_card/gp_card_exchange_ui.h"
#include "app/protocol/player_info.h"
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

/// One upgrade button: enabled while its next level is for sale and affordable, with its price, or "Max",
/// and what the current level gives.
template <class Button>
void ShowUpgrade(const Handle<Button>& button, int level, int developMax, double cost, std::string value) {
  // With 30 rows, level 30 is the top and shows "Max". The caller looks up `cost` even then, so
  // the price table needs a row for the top level too.
  const bool isMax = level >= developMax;
  button->SetEnabled(!isMax && cost <= Prefs().Coin());
  button->text_coins->SetText(isMax ? "Max" : LogicHelp::GetTwoPointCurrencyStr(cost));
  button->text_number->SetText(std::move(value));
}

/// Spends the coins on the next level. The level's and the coins' change events redraw the buttons.
void BuyUpgrade(const Handle<Gui::Button>& button, int level, int developMax, double cost,
                void (PreferencesMgr::*setLevel)(int)) {
  // At the top level nothing is for sale: the coins would go and the level would stay.
  if (level >= developMax || cost > Prefs().Coin()) return;
  AudioMgr::Instance().PlayOnceEffect(ToString(E_AudioName::yangchengshengji));
  // `level` and `cost` are copies taken before the call, so the redraw that this change sets off
  // cannot alter what is charged or which level is set next.
  Prefs().SetCoin(Prefs().Coin() - cost);
  (Prefs().*setLevel)(level + 1);
  EffectMgr::Instance().ShowUIEffect(E_EffectType::eff_Levelup, button, button->Size() / 2.0f);
}

double UpCost(std::int64_t PropertyConsumeVO::*column, int level) {
  return static_cast<double>((*PropertyConsumeVOModel::Instance().GetVO(level)).*column);
}

// A plain cast could turn a large value negative; here 3,000,000,000 becomes 2,147,483,647.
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
  Listen(bus, UICtrlMsg::MainUI_Hide, {this, &MainUI::HideUI});
  Listen(bus, UICtrlMsg::MainUI_Show, {this, &MainUI::Display});
  Listen(CtrlDispatcher::Instance(), CtrlMsg::Info_Updated, {this, &MainUI::SetGpCardEtrance});
  // A relogin replaces the gift switch and announces only the merged info, with no info message.
  Listen(CtrlDispatcher::Instance(), CtrlMsg::Info_Updated, {this, &MainUI::OnS2C_Info});
  for (const char* level :
       {PreferencesMsg::lv_Earning, PreferencesMsg::lv_Length, PreferencesMsg::lv_strength}) {
    Listen(PreferencesDispatcher<int>::Instance(), level, {this, &MainUI::SetDevelopItems});
  }
  Listen(PreferencesDispatcher<double>::Instance(), PreferencesMsg::coin, {this, &MainUI::OnCoinChange});
  Listen(PreferencesDispatcher<int>::Instance(), PreferencesMsg::energy, {this, &MainUI::SetEnergy});
  ListenToServer<Protocol::S2C_info>({this, &MainUI::OnS2C_Info});
}

void MainUI::OnOpen(const Payload&) { InitNormal(); }

void MainUI::InitNormal() {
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
  ui->btn_length->onClick.Set({this, &MainUI::OnLengthBtnClick});
  ui->btn_strength->onClick.Set({this, &MainUI::OnStrengthBtnClick});
  ui->btn_earnings->onClick.Set({this, &MainUI::OnEarningBtnClick});

  constexpr float kSwingSeconds = 1;
  constexpr float kPulseSeconds = 0.5f;
  ui->pb_energy->SetMax(CommonVOStatic::energy_Max);
  // Kept, so that a tap can pause the swing and the return to this screen can resume it.
  m_tapTweener = Tweens::Value(this, 0.0f, 1, kSwingSeconds, {this, &MainUI::OnFloatTap})
                     .SetLoops(Tween::kForever, LoopMode::Yoyo);
  SetDevelopItems();
  SetEnergy();
  // Before the first frame, which would otherwise show the layout's sample amount.
  SetProfit();
  Tweens::Value(this, 1.0f, 0.9f, kPulseSeconds, {this, &MainUI::OnFloatValue})
      .SetLoops(Tween::kForever, LoopMode::Yoyo);
  SetGpCardEtrance();
  ui->com_tap->text_tap->SetText(kReadyText);
  ui->btn_redeem->SetVisible(Global().GiftSwitch());
  ui->text_time->SetVisible(false);
}

void MainUI::HideUI() { UIMgr::Instance().HideUI(this); }

// Turns 0 to 1 into -90 to 90 degrees, with 0.5 at 0; `OnTapClick` adds the 90 back.
void MainUI::OnFloatTap(float value) { ui->icon_pointer->SetRotation(value * 180 - 90); }

void MainUI::OnFloatValue(float value) { ui->com_profit->SetScale(Vec2(value)); }

float MainUI::getResultByPercent(float angle) {
  constexpr std::pair<float, float> kBands[] = {{45, 1}, {85, 1.2f}, {95, 1.5f}, {135, 1.2f}};
  // The first bound above the angle decides, so the bounds must rise. A bound belongs to the band
  // after it: 85 gives 1.5, 95 gives 1.2, and from 135 on no bound matches.
  for (const auto& [bound, multiplier] : kBands) {
    if (angle < bound) return multiplier;
  }
  return 1;
}

void MainUI::OnTapClick() {
  if (!m_canTap || Prefs().Energy() <= 0) return;
  ChannelMgr::Instance().SendStatisticEvent("fish_total");
  // Cleared before the cast, so a box fish from the last one cannot offer a card again.
  LogicConst::isBoxFish = false;
  const float multiplier = getResultByPercent(ui->icon_pointer->Rotation() + 90);
  const auto deepest = static_cast<float>(MissionVOModel::Instance().GetVO(Prefs().Layer())->depthMax);
  // The place caps the bonus: a line of 100 with multiplier 1.5 would reach 150, but where the
  // deepest point is 120 the cast is 120 long.
  LogicHelp::Model().length =
      std::min(deepest, multiplier * static_cast<float>(LogicHelp::GetDevelopLength()));
  ui->com_tap->text_tap->SetText(ToText(multiplier, "p0"));
  m_tapTweener.Pause();
  Prefs().SetEnergy(Prefs().Energy() - 1);
  // Locked before the one-second wait, or a second tap in that time would spend more energy and
  // start another cast.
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

// Undoes what `OnTapClick` did to the screen: the prompt, the lock and the paused pointer.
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

int MainUI::DevelopMax() const { return PropertyVOModel::Instance().GetCount(); }

double MainUI::LengthUpCost() const { return UpCost(&PropertyConsumeVO::length, Prefs().Lv_Length()); }
double MainUI::StrengthUpCost() const { return UpCost(&PropertyConsumeVO::number, Prefs().Lv_strength()); }
double MainUI::EarningUpCost() const {
  return UpCost(&PropertyConsumeVO::offlineRevenue, Prefs().Lv_Earning());
}

void MainUI::SetDevelopItems() {
  const double revenue = PropertyVOModel::Instance().GetVO(Prefs().Lv_Earning())->offlineRevenue;
  ShowUpgrade(ui->btn_length, Prefs().Lv_Length(), DevelopMax(), LengthUpCost(),
              Format("{0} M", LogicHelp::GetDevelopLength()));
  ShowUpgrade(ui->btn_strength, Prefs().Lv_strength(), DevelopMax(), StrengthUpCost(),
              Format("{0} fish", LogicHelp::GetDevelopFishNum()));
  ShowUpgrade(ui->btn_earnings, Prefs().Lv_Earning(), DevelopMax(), EarningUpCost(), ToText(revenue, "p0"));
}

void MainUI::OnCoinChange() { SetDevelopItems(); }

void MainUI::OnLengthBtnClick() {
  BuyUpgrade(ui->btn_length, Prefs().Lv_Length(), DevelopMax(), LengthUpCost(),
             &PreferencesMgr::SetLv_Length);
}
void MainUI::OnStrengthBtnClick() {
  BuyUpgrade(ui->btn_strength, Prefs().Lv_strength(), DevelopMax(), StrengthUpCost(),
             &PreferencesMgr::SetLv_strength);
}
void MainUI::OnEarningBtnClick() {
  BuyUpgrade(ui->btn_earnings, Prefs().Lv_Earning(), DevelopMax(), EarningUpCost(),
             &PreferencesMgr::SetLv_Earning);
}

void MainUI::SetEnergy() { ui->pb_energy->SetValue(Prefs().Energy()); }

void MainUI::OnUpdateEnergyTime(const Payload& seconds) {
  // Zero means that there is no wait to show, as with a full bar, and hides the countdown.
  ui->text_time->SetVisible(seconds.As<int>() != 0);
  ui->text_time->SetText(DateTimeMgr::GetIntervalMSTextEn(seconds.As<int>()));
}

// `m_shownProfit` starts at -1, so the first call writes the text even for a profit of 0.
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

void MainUI::SetGpCardEtrance() {
  ui->btn_gpCard->SetVisible(
      ModuleMgr::Instance().GetModel<GPCardExchangeModel>()->IsGooglePlayCardVisable());
}

// The player's info has been merged by now: its controller hears the message first.
void MainUI::OnS2C_Info() { ui->btn_redeem->SetVisible(Global().GiftSwitch()); }

void MainUICtrl::AddListener() {
  Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, &MainUICtrl::OnGameStart});
}

void MainUICtrl::OnGameStart() {
  OpenUI();
  // Comes before `CheckAll`: the -1 that `InitEnergy` replaces would otherwise be added to as if
  // it were a real amount.
  InitEnergy();
  InitProfit();
  CheckAll();
  LogicHelp::LoopDelayCall(this, 1, {this, &MainUICtrl::CheckAll});
}

int MainUICtrl::Energy() const { return Prefs().Energy(); }
void MainUICtrl::SetEnergy(int value) { Prefs().SetEnergy(std::min(value, CommonVOStatic::energy_Max)); }
int MainUICtrl::RecoveryDuration() const { return CommonVOStatic::energy_Time; }

void MainUICtrl::InitEnergy() {
  // -1 stands for energy not set yet. A spent 0 is left alone, so a restart does not fill the bar.
  if (Energy() == -1) SetEnergy(CommonVOStatic::energy_Max);
}

void MainUICtrl::CheckAll() {
  CheckEnergy();
  CheckProfit();
}

// A refill is due once more than a period has passed, and the stamp then moves by whole periods so
// that the rest is kept. With a period of 300, a stamp of 1000 and a time of 1750, two refills are
// paid, the stamp becomes 1600 and 150 seconds already count towards the next.
void MainUICtrl::CheckEnergy() {
  const int stamp = Prefs().Energy_RecoveryStamp();
  // 0 means no stamp yet: the clock starts now and the countdown waits for the next check.
  if (stamp == 0) return Prefs().SetEnergy_RecoveryStamp(ServerNow());
  // Two stamps can lie further apart than an int holds, and so can what the refills between them bring.
  const std::int64_t elapsed = std::int64_t{ServerNow()} - stamp;
  std::int64_t remaining = 0;
  // While the bar is full the stamp follows the clock, so time spent full is not saved up as
  // refills for later.
  if (Energy() == CommonVOStatic::energy_Max) {
    Prefs().SetEnergy_RecoveryStamp(ServerNow());
  } else if (elapsed <= RecoveryDuration()) {
    remaining = RecoveryDuration() - elapsed;
  } else if (Energy() < CommonVOStatic::energy_Max) {
    const int period = std::max(RecoveryDuration(), 1);  // A table without one must not divide by zero.
    const std::int64_t refills = elapsed / period;
    SetEnergy(Saturated(Energy() + std::int64_t{CommonVOStatic::energy_Value} * refills));
    Prefs().SetEnergy_RecoveryStamp(Saturated(stamp + period * refills));
  }
  SendUI(UICtrlMsg::UpdateEnergyTime, Saturated(remaining));
}

void MainUICtrl::CheckProfit() {
  if (Prefs().Profit_Stamp() == 0) Prefs().SetProfit_Stamp(ServerNow());
}

void MainUICtrl::InitProfit() {
  // Must come first: with a stamp of 0, `PayProfitPeriods` would take all of server time since 0
  // as unpaid.
  CheckProfit();
  PayProfitPeriods(0);
  Tweens::Progress(this, 1, {})
      .SetClock(TweenClock::FixedStep)
      .SetLoops(Tween::kForever)
      .OnUpdate({this, &MainUICtrl::OnFixedUpdate});
}

void MainUICtrl::SyncProfitPrg() {
  // The timer has reached the end of the period, so one is paid even if the server's whole seconds
  // read slightly short of it.
  PayProfitPeriods(1);
  SendUI(UICtrlMsg::UpdateProfitProgress);
}

void MainUICtrl::PayProfitPeriods(int atLeast) {
  // Every whole period since the stamp is paid, not just the one that was due: after a stall or a pause the
  // call comes late, and the periods in between would be lost.
  const int period = std::max(CommonVOStatic::profit_duration, 1);
  const std::int64_t now = ServerNow();
  // With a period of 60, a stamp of 1000 and a time of 1150, two periods are paid, the stamp moves
  // to 1120 and the next call comes in 30 seconds.
  const std::int64_t periods = std::max<std::int64_t>(atLeast, (now - Prefs().Profit_Stamp()) / period);
  // A period forced by `atLeast` may not be over by the server's clock; `now` then caps the stamp,
  // which would otherwise lie in the future and make the offset negative. With a period of 60, a
  // stamp of 1000 and a time of 1059, it becomes 1059, not 1060.
  Prefs().SetProfit_Stamp(Saturated(std::min(now, Prefs().Profit_Stamp() + periods * period)));
  Prefs().SetProfit(Prefs().Profit() +
                    static_cast<double>(periods) * LogicHelp::GetMaxFishCost() * LogicHelp::GetProfitRatio());
  m_offsetTime = static_cast<float>(now - Prefs().Profit_Stamp());
  // Each payment sets the timer for the next, aimed at the end of the running period.
  LogicHelp::DelayCall(this, static_cast<float>(period) - m_offsetTime, {this, &MainUICtrl::SyncProfitPrg});
}

void MainUICtrl::OnFixedUpdate() {
  // Counts on between payments, which set the offset anew from the server's time, so small errors
  // do not add up.
  m_offsetTime += Clock::DeltaTime();
  LogicHelp::Model().progress = m_offsetTime / static_cast<float>(CommonVOStatic::profit_duration);
  SendUI(UICtrlMsg::UpdateProfitProgress);
}

}  // namespace ProjectApp
