/*
 * Turns the ids of a finished catch into payments, lets each fall as a label and pays their sum
 * once, plain or threefold. The controller opens the screen only if something pays; otherwise it
 * goes straight to `OnAnimFinish`, where paid results arrive too once their coins have landed.
 * From there an empty id list ends the procedure and a filled one goes on to the unlock screen.
 * The sum lies in the model and the ids in the screen; the payout callbacks carry copies, as they
 * can run after the screen has closed.
 */
#include "app/game/result/fish_result_ui.h"

#include "app/game/audio_name.h"
#include "app/game/main/logic_help.h"
#include "app/game/world/entities.h"
#include "app/shell/channel/channel_mgr.h"
#include "app/shell/common/common_global.h"
#include "app/shell/config/static_tables.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/core/module_mgr.h"
#include "framework/presentation/audio_mgr.h"
#include "framework/util/log_util.h"
#include "platform/ui/tweens.h"

namespace ProjectApp {

using GamePlay::FishType;

namespace {

// A payload that holds no list counts as an empty catch.
std::vector<int> IdsIn(const Payload& payload) {
  return payload.TryAs<std::vector<int>>() ? payload.As<std::vector<int>>() : std::vector<int>();
}
std::string GainText(double amount) { return "+ " + LogicHelp::GetTwoPointCurrencyStr(amount); }
bool IsMermaidWon() { return LogicConst::isMiniGame && LogicConst::catchFish; }
FishResultModel& Model() { return *ModuleMgr::Instance().GetModel<FishResultModel>(); }

/// Flies the coins to the counter and books them as they land; the rest of the result follows.
void PayOut(double total, const std::vector<int>& idList, int factor) {
  // A total of 120 pays 120 at factor 1 and 360 at factor 3.
  const double amount = total * factor;
  LogicHelp::ShowCoinAnim(
      [idList, factor, amount] {
        // The balance is read only when the coins land, so a change made during the flight is
        // kept.
        Prefs().SetCoin(Prefs().Coin() + amount);
        // Factor 1 is the plain collect; whoever has just watched a video gets no further ad.
        if (factor == 1) Global().ShowInterstitialAd(0);
        FishResultUI::OnAnimFinish(idList);
        ChannelMgr::Instance().SendStatisticEvent(factor == 1 ? "fish_gold_receive" : "fish_ad_success");
      },
      amount);
}

}  // namespace

// Rests on the order of `FishType`: the species must be declared before `Box`, and whatever is not
// a species from there on.
bool IsSpecies(int fishId) { return FishVOModel::Instance().GetVO(fishId)->fishType < FishType::Box; }

void FishResultUI::SetUIInfo(UIInfo& info) {
  DescribePopup(info);
  info.uiMaskCustomColor = Color::Black().WithAlpha(0.4f);
}

std::vector<FishResultUI::GoldTextData> FishResultUI::PaymentsFor(const std::vector<int>& fishIds) {
  std::vector<GoldTextData> payments;
  // A box pays coins only when no card can be added. `OpenUI` repeats this test and the mermaid's
  // to decide whether the screen opens, so they must change together.
  if (LogicConst::isBoxFish && !LogicHelp::CanAddGpCard())
    payments.push_back({LogicHelp::GetMaxFishCost() * CommonVOStatic::box_ratio, true});
  if (IsMermaidWon())
    payments.push_back(
        {LogicHelp::GetMaxFishCost() * LogicHelp::GetDevelopFishNum() * CommonVOStatic::mermaid_nub, true});
  for (const int id : fishIds) {
    const FishVO& fish = *FishVOModel::Instance().GetVO(id);
    // A row without gold gets no label and adds nothing to the sum.
    if (fish.gold != 0) payments.push_back({static_cast<double>(fish.gold), fish.fishType == FishType::Coin});
  }
  return payments;
}

void FishResultUI::OnOpen(const Payload& fishIds) {
  constexpr float kMaxWaitTime = 0.1f;
  constexpr float kTotalTime = 4;
  ui->gp_ui->SetVisible(false);
  m_isPaying = false;
  m_idList = IdsIn(fishIds);
  // Ten fish would allow 0.4 s each and are held to 0.1 s; eighty get 0.05 s, so that a large
  // catch still takes about four seconds. The lower bound of 1 keeps an empty list from dividing
  // by zero.
  const float wait =
      std::min(kMaxWaitTime, kTotalTime / static_cast<float>(std::max<std::size_t>(m_idList.size(), 1)));
  double& total = Model().resultGold = 0;
  float delay = 0;
  for (const GoldTextData& payment : PaymentsFor(m_idList)) {
    // The payment is captured by value, because the list it stands in is gone when the delayed
    // call runs.
    LogicHelp::DelayCall(this, delay, [=, this] { ShowGoldText(payment, 3 * wait); });
    total += payment.amount;
    delay += wait;
  }
  // After the loop the delay is one wait past the last label. Three payments at 0.1 s start at 0,
  // 0.1 and 0.2 s, and the buttons come at 0.3 s. As the wait never exceeds `kMaxWaitTime`, the
  // delay cannot be negative, even without payments.
  LogicHelp::DelayCall(this, delay - wait + kMaxWaitTime, {this, &FishResultUI::ShowUI});
  ui->com_reward->text_getCons->SetText(GainText(total));
  ui->btn_collect->onClick.Set({this, &FishResultUI::OnCollectClick});
  ui->btn_collectx3->onClick.Set({this, &FishResultUI::OnCollectX3Click});
}

void FishResultUI::ShowUI() { ui->gp_ui->SetVisible(true); }

void FishResultUI::OnCollectClick() {
  if (std::exchange(m_isPaying, true)) return;
  CtrlCloseUI();
  PayOut(Model().resultGold, m_idList, 1);
}

void FishResultUI::OnCollectX3Click() {
  // While the video is asked for, neither button pays: the answer settles this result.
  if (std::exchange(m_isPaying, true)) return;
  ChannelMgr::Instance().SendStatisticEvent("fish_ad_receive");
  LogicHelp::WatchVideo([self = Handle(this), total = Model().resultGold, ids = m_idList](bool isRewarded) {
    if (!isRewarded) {
      // After a video without reward both buttons work again, so the player can retry or collect
      // the plain sum.
      if (self) self->m_isPaying = false;
      return;
    }
    // A video that rewarded is paid even if the screen has gone meanwhile.
    if (self) self->CtrlCloseUI();
    PayOut(total, ids, 3);
  });
}

void FishResultUI::OnAnimFinish(const std::vector<int>& idList) {
  // The unlock controller drops known ids itself and sends `ResultProcedureFinish` when none is
  // left, so either branch leads to that message.
  LogicHelp::ShowGpCongratulation([idList] {
    idList.empty() ? SendUI(UICtrlMsg::ResultProcedureFinish) : SendUI(UICtrlMsg::UnlockFishUI_Open, idList);
  });
}

void FishResultUI::ShowGoldText(GoldTextData payment, float duration) {
  constexpr int kFlashes = 6;
  constexpr float kTiltDegrees = 5;
  const auto label = UI::G006_result::com_fishReward::CreateInstance();
  ui->AddChild(label);
  label->text_getCons->SetText(GainText(payment.amount));
  label->text_getCons->SetColor(Color::Black());
  label->SetPosition(ui->com_reward->Position() + Vec2(20, 0));
  Gui::TweenMove(label, label->Position() + Vec2(0, 150), duration)
      .OnComplete({label, &Gui::Element::Dispose});
  AudioMgr::Instance().PlayDynamicEffect(ToString(E_AudioName::jiesuan));
  if (!payment.isSpecial) return;
  const float beat = duration / kFlashes;
  LogicHelp::LoopDelayCall(
      label.Get(), beat,
      [label, beat] {
        // The label's colour is the only state. It starts black, so the first beat makes it white
        // and tilts it by -5 degrees, the second red and by 5, and so on for six beats.
        const bool wasWhite = label->text_getCons->GetColor() == Color::White();
        label->text_getCons->SetColor(wasWhite ? Color{1, 0, 0, 1} : Color::White());
        Gui::TweenRotate(label, wasWhite ? kTiltDegrees : -kTiltDegrees, beat);
      },
      kFlashes);
}

void FishResultUICtrl::AddListener() {
  // The call is virtual, so it reaches the `OpenUI` below and not the base's.
  Listen(GamePlayDispatcher::Instance(), GamePlayMsg::FishingEnd, {this, &BaseUICtrl::OpenUI});
  Listen(uiCtrlDispatcher, UICtrlMsg::ResultProcedureFinish, {this, &FishResultUICtrl::OnProcedureFinish});
}

void FishResultUICtrl::OnProcedureFinish() { LogUtil::Log("流程结束"); }

void FishResultUICtrl::OpenUI(const Payload& fishIds) {
  const bool paysCoins = std::ranges::any_of(IdsIn(fishIds), IsSpecies) || IsMermaidWon() ||
                         (LogicConst::isBoxFish && !LogicHelp::CanAddGpCard());
  // Without paying species in the catch there is nothing to unlock either, so an empty list loses
  // nothing.
  paysCoins ? ScreenCtrl::OpenUI(fishIds) : FishResultUI::OnAnimFinish({});
}

}  // namespace ProjectApp
