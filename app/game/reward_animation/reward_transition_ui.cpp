/*
 * Plays each reward request on a screen of its own: icons fly, the counter runs from the old value
 * to the new, and the callback books the reward. The end of the count, a newer count on the same
 * text, the closing of the screen and a quit or restart all lead to `Settle`, which uses the
 * callback up. The controller keeps the open screens and, for each text, the animation that counts
 * on it. Its status flag, which holds back the top bar's own updates, falls when the last screen
 * has gone.
 */
#include "app/game/reward_animation/reward_transition_ui.h"

#include "app/shell/common/common_const.h"
#include "framework/core/k_application.h"
#include "framework/presentation/audio_mgr.h"
#include "framework/presentation/ui_mgr.h"
#include "framework/util/unit_convert_util.h"
#include "platform/core/log.h"

namespace ProjectApp {

namespace {
// Speeds up the flight alone: a cue at 1 s of the transition comes after 0.4 s, while the count
// keeps its own `textTime`.
constexpr float kTimeScale = 2.5f;

Handle<BaseUI> TopBar() { return UIMgr::Instance().GetDynamicUI("BasicInfoUI"); }
}  // namespace

void RewardTransitionUI::SetUIInfo(UIInfo& info) {
  info.layerType = UILayerType::Animation;
  info.isNeedUIMask = CommonConst::RewardUIIsNeedMask;
}

void RewardTransitionUI::OnOpenBefore(const Payload&) {
  m_gld_reward = {ui->gld_reward1, ui->gld_reward2, ui->gld_reward3, ui->gld_reward4,
                  ui->gld_reward5, ui->gld_reward6, ui->gld_reward7};
  // The end goes through the controller, because a bare `Close` would leave the status flag set.
  ui->tra_rewardAni->SetHook("EndAni", {this, [this] { Ctrl()->CloseUI(Handle(this)); }});
}

void RewardTransitionUI::OnOpen(const Payload& request) {
  const auto& info = request.As<RewardTrasitionInfo>();
  m_callBack = info.callback;
  m_rewardType = info.RewardType;

  Gui::Transition& flight = *ui->tra_rewardAni;
  const Vec2 landing = info.GetPossition();
  const std::string sound = info.audio.empty() ? RewardConst::rewardAudio : info.audio;
  for (int i = 1; i <= static_cast<int>(m_gld_reward.size()); ++i) {
    // The transition's labels count from 1, `endMove1` to `endMove7`, one for each loader.
    flight.SetValue(Format("endMove{0}", i), landing);
    flight.SetHook(Format("endMove{0}", i), [sound] { AudioMgr::Instance().PlayDynamicEffect(sound); });
  }
  const std::string icon = info.GetRewardURL();
  for (const Handle<Gui::Loader>& loader : m_gld_reward) loader->SetUrl(icon);

  // Without a counter there is nothing to count, but the run still ends in the callback: the caller books
  // the reward there, and would otherwise lose it.
  m_text = info.GetGTextField();
  // The old value stands on the counter while the icons are on their way.
  ShowValue(info.lastValue);
  m_count = Tweens::Value(this, info.lastValue, info.newValue, RewardConst::textTime,
                          {this, &RewardTransitionUI::ShowValue})
                .SetClock(TweenClock::Unscaled)
                .OnComplete({this, &RewardTransitionUI::Settle});
  // The count is prepared here but waits for the transition's `startMove` cue.
  m_count.Pause();
  flight.SetHook("startMove", {this, &RewardTransitionUI::StartCount});

  // Either the named object or the whole top bar is raised, so that the counter stays visible
  // during the flight.
  if (info.highestObject) {
    m_highestGObject.push_back(info.highestObject);
    UIMgr::Instance().SetGObjectLayer(UILayerType::System, m_highestGObject);
  } else {
    UIMgr::Instance().SetUILayer(TopBar(), UILayerType::Animation);
  }
  flight.SetTimeScale(kTimeScale);
  flight.Play();
}

void RewardTransitionUI::StartCount() {
  if (m_text) {
    // This screen takes the slot before the older one is settled. `Settle` erases only entries
    // that point to its own screen, so the new entry survives.
    const Handle<RewardTransitionUI> older =
        std::exchange(Ctrl()->textFieldTweenerDic[m_text.Get()], Handle(this));
    if (older && older != this) older->Settle();
  }
  m_count.Resume();
}

void RewardTransitionUI::ShowValue(double value) {
  if (!m_text) return;
  m_text->SetText(m_rewardType == RewardType::coin
                      ? UnitConvertUtil::ConvertFloatUnitStr(value, 2)
                      : ToText(value, m_rewardType == RewardType::cash ? "f2" : "f0"));
}

void RewardTransitionUI::Settle() {
  // Stopped first, so that it no longer writes to a text that a newer count may have taken over.
  m_count.Kill();
  // At a quit or a restart the controller may have gone before the screen closes.
  if (const Handle<RewardTransitionUICtrl> ctrl = Ctrl())
    std::erase_if(ctrl->textFieldTweenerDic, [this](const auto& count) { return count.second == this; });
  // The callback is taken out before it runs, so a call that leads back here, or a later one from
  // `OnClose`, finds it empty and cannot book twice.
  Guarded(std::exchange(m_callBack, {}));
}

void RewardTransitionUI::OnClose() {
  // Books the reward if the screen closes before the count has ended.
  Settle();
  UIMgr::Instance().ResetGObjectLayer(m_highestGObject);
  m_highestGObject.clear();
  // Done in both cases, though the bar was raised only for a request without `highestObject`.
  UIMgr::Instance().SetUILayerToTop(TopBar(), UILayerType::Top);
}

void RewardTransitionUICtrl::AddListener() {
  Listen(uiCtrlDispatcher, UICtrlMsg::C_OpenRewardTrasitionUI, {this, &BaseUICtrl::OpenUI});
  Listen(uiCtrlDispatcher, UICtrlMsg::C_CloseRewardTrasitionUI, {this, &BaseUICtrl::CloseUI});
  Listen(ctrlDispatcher, CtrlMsg::SetRewardConst, &RewardTransitionUICtrl::SetRewardConst);
  // A reward's callback needs the world and the modules, and must come before the save is flushed.
  KApplication::onBeforeRestart.Add({this, &RewardTransitionUICtrl::SettleAll});
  Listen(AppDispatcher::Instance(), AppMsg::App_Quit, {this, &RewardTransitionUICtrl::SettleAll});
}

void RewardTransitionUICtrl::OnDispose() {
  KApplication::onBeforeRestart.Remove({this, &RewardTransitionUICtrl::SettleAll});
  SettleAll();
  CommonConst::SetRewardAniStatus(false);
}

void RewardTransitionUICtrl::SettleAll() {
  // A reward that is booked may start another.
  for (std::size_t i = 0; i < m_uis.size(); ++i) {
    // The handle is copied, as a callback that opens another screen can move the vector's storage.
    // The index and the size read anew at each step reach that screen as well.
    if (const Handle<RewardTransitionUI> ui = m_uis[i]) ui->Settle();
  }
}

void RewardTransitionUICtrl::SetRewardConst(const Payload& anchors) {
  const auto& bar = anchors.As<RewardDefaultConst>();
  RewardConst::S_CoinPos = bar.coinPos;
  RewardConst::S_CoinText = bar.text_coin;
  RewardConst::S_DiamondsPos = bar.diamondPos;
  RewardConst::S_DiamondsText = bar.text_diamond;
  RewardConst::S_CashPos = bar.cashPos;
  RewardConst::S_CashText = bar.text_cash;
}

void RewardTransitionUICtrl::OpenUI(const Payload& request) {
  // A screen that plays nothing would never reach its end: it would keep its mask over the game, and the
  // flag that holds the top bar's counters, for good.
  if (!request.TryAs<RewardTrasitionInfo>()) return;
  const Owned<RewardTransitionUI> screen = BaseUI::Create<RewardTransitionUI>(this);
  // Listed before it opens, so that `SettleAll` can find it from the start.
  m_uis.emplace_back(screen);
  screen->Open(request);
  CommonConst::SetRewardAniStatus(true);
}

void RewardTransitionUICtrl::CloseUI(const Payload& screen) {
  if (const auto* ui = screen.TryAs<Handle<RewardTransitionUI>>(); ui && *ui) (*ui)->Close();
  // Handles of closed screens read as null. With two animations running, the first to end leaves
  // one entry, and the flag stays set until the second ends.
  std::erase(m_uis, nullptr);
  if (m_uis.empty()) CommonConst::SetRewardAniStatus(false);
}

}  // namespace ProjectApp
