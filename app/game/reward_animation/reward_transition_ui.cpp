#include "app/game/reward_animation/reward_transition_ui.h"

#include "app/shell/common/common_const.h"
#include "framework/core/k_application.h"
#include "framework/presentation/audio_mgr.h"
#include "framework/presentation/ui_mgr.h"
#include "framework/util/unit_convert_util.h"
#include "platform/core/log.h"

namespace ProjectApp {

namespace {
constexpr int kIcons = 7;
constexpr float kTimeScale = 2.5f;

Handle<BaseUI> TopBar() { return UIMgr::Instance().GetDynamicUI("BasicInfoUI"); }
}  // namespace

void RewardTransitionUI::SetUIInfo(UIInfo& info) {
  info.layerType = UILayerType::Animation;
  info.isNeedUIMask = CommonConst::RewardUIIsNeedMask;
}

void RewardTransitionUI::OnOpen(const Payload& request) {
  m_info = request.As<RewardTrasitionInfo>();
  m_info.gText = m_info.GetGTextField();
  const std::string icon = m_info.GetRewardURL();
  const std::string sound = m_info.audio.empty() ? RewardConst::rewardAudio : m_info.audio;

  Gui::Transition& flight = *ui->tra_rewardAni;
  for (int i = 1; i <= kIcons; ++i) {
    ui->GetChild(Format("gld_reward{0}", i)).As<Gui::Loader>()->SetUrl(icon);
    flight.SetValue(Format("endMove{0}", i), m_info.GetPossition());
    flight.SetHook(Format("endMove{0}", i), [sound] { AudioMgr::Instance().PlayDynamicEffect(sound); });
  }
  flight.SetHook("startMove", {this, &RewardTransitionUI::StartCount});
  flight.SetHook("EndAni", {this, [this] { Ctrl()->CloseUI(Handle(this)); }});
  ShowValue(m_info.lastValue);

  if (m_info.highestObject) {
    UIMgr::Instance().SetGObjectLayer(UILayerType::System, {m_info.highestObject});
  } else {
    UIMgr::Instance().SetUILayer(TopBar(), UILayerType::Animation);
  }
  flight.SetTimeScale(kTimeScale);
  flight.Play();
}

void RewardTransitionUI::StartCount() {
  if (m_info.gText) Ctrl()->SettleCountsIn(m_info.gText);
  m_count = Tweens::Value(this, m_info.lastValue, m_info.newValue, RewardConst::textTime,
                          {this, &RewardTransitionUI::ShowValue})
                .SetClock(TweenClock::Unscaled)
                .OnComplete({this, &RewardTransitionUI::Settle});
}

void RewardTransitionUI::ShowValue(double value) {
  if (!m_info.gText) return;
  m_info.gText->SetText(m_info.RewardType == RewardType::coin
                            ? UnitConvertUtil::ConvertFloatUnitStr(value, 2)
                            : ToText(value, m_info.RewardType == RewardType::cash ? "f2" : "f0"));
}

void RewardTransitionUI::Settle() {
  m_count.Kill();
  Guarded(std::exchange(m_info.callback, {}));
}

void RewardTransitionUI::OnClose() {
  Settle();
  if (m_info.highestObject) UIMgr::Instance().ResetGObjectLayer({m_info.highestObject});
  UIMgr::Instance().SetUILayerToTop(TopBar(), UILayerType::Top);
}

void RewardTransitionUICtrl::AddListener() {
  Listen(uiCtrlDispatcher, UICtrlMsg::C_OpenRewardTrasitionUI, {this, &BaseUICtrl::OpenUI});
  Listen(uiCtrlDispatcher, UICtrlMsg::C_CloseRewardTrasitionUI, {this, &BaseUICtrl::CloseUI});
  Listen(ctrlDispatcher, CtrlMsg::SetRewardConst,
         [](const Payload& anchors) { RewardConst::counters = anchors.As<RewardDefaultConst>(); });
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
    if (const Handle<RewardTransitionUI> ui = m_uis[i]) ui->Settle();
  }
}

void RewardTransitionUICtrl::OpenUI(const Payload& request) {
  if (!request.TryAs<RewardTrasitionInfo>()) return;
  const Owned<RewardTransitionUI> screen = BaseUI::Create<RewardTransitionUI>(this);
  m_uis.emplace_back(screen);
  screen->Open(request);
  CommonConst::SetRewardAniStatus(true);
}

void RewardTransitionUICtrl::CloseUI(const Payload& screen) {
  if (const auto* ui = screen.TryAs<Handle<RewardTransitionUI>>(); ui && *ui) (*ui)->Close();
  std::erase(m_uis, nullptr);
  if (m_uis.empty()) CommonConst::SetRewardAniStatus(false);
}

void RewardTransitionUICtrl::SettleCountsIn(const Handle<Gui::TextField>& text) {
  for (const Handle<RewardTransitionUI>& ui : std::vector(m_uis)) {
    if (ui && ui->CountingIn() == text) ui->Settle();
  }
}

}  // namespace ProjectApp
