/*
 * Shows the state of a troubled connection and offers a retry or help. `ReconnectUICtrl` turns
 * network and login messages into opening and closing the window, with `m_openStatus` as the gate
 * that `OpenUI` checks. While open, the window reads the socket's state in each `Update` instead
 * of waiting for messages. `GameLoadingUI` is the waiting window that a retry brings up, with a
 * delayed spinner and an optional timeout.
 */
#include "app/shell/windows/reconnect_ui.h"

#include "app/shell/channel/channel_mgr.h"
#include "app/shell/common/common_const.h"
#include "app/shell/session/login_ctrl.h"
#include "framework/core/timer.h"
#include "framework/net/channel/channel.h"
#include "framework/net/net_const.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/presentation/ui_mgr.h"
#include "platform/core/clock.h"

namespace ProjectApp {

namespace {
// Shared by three waits: for a connection to succeed, for a state to change before help is shown,
// and for the waiting window to time out.
constexpr float kPatienceSeconds = 5;

// The game counts as shown once the loading window no longer exists. The answer goes into the
// statistics and the feedback text.
bool IsGameShown() { return !UIMgr::Instance().IsExistUI("LoadingUI"); }
}  // namespace

void ReconnectUI::SetUIInfo(UIInfo& info) {
  DescribePopup(info, UILayerType::System);
  // The countdown and the status line both depend on `Update`, so this window asks for ticks.
  info.isTickUpdate = true;
}

void ReconnectUI::OnOpen(const Payload&) {
  ui->com_btnStatus->btn_retry->onClick.Set({Ctrl(), &ReconnectUICtrl::OnRetry});
  ui->com_btnStatus->btn_help->onClick.Set({Ctrl(), &ReconnectUICtrl::OnHelp});
  ui->text_code->SetText(Channel::Current().aid() + "\nver" + Channel::Current().ver());
  CloseWait();
  // The layout's line is a sample; the first frame must already show the real state.
  SetReconnectStatus(WSNetMgr::Instance().state);
}

void ReconnectUI::Update() {
  // Unscaled time keeps the countdown running when the game's time is slowed or paused, and the
  // lower bound stops it at 0.
  m_time = std::max(0.0f, m_time - Clock::UnscaledDeltaTime());
  ShowTime();
  SetReconnectStatus(WSNetMgr::Instance().state);
}

void ReconnectUI::ShowWait(int seconds) {
  ui->text_time->SetAlpha(1);
  m_time = static_cast<float>(seconds);
  // Now, and not with the next frame, which would come after one showing the layout's sample.
  ShowTime();
}

void ReconnectUI::ShowTime() {
  // Rounded up, so 4.2 seconds left reads as 5 and 0 appears only when the wait is over.
  ui->text_time->SetText(Format("Please wait {0}s...", static_cast<std::int64_t>(std::ceil(m_time))));
}

// Runs every frame, so the first check keeps an unchanged state from starting a new timer each
// time. The two update states close the window and are not stored.
void ReconnectUI::SetReconnectStatus(WSNetState state) {
  if (state == m_state) return;
  if (state == WSNetState::NeedUpdate || state == WSNetState::MustUpdate) return CtrlCloseUI();
  // Stored before the timer is added, because `ShowHelp` reads `m_state` when it fires.
  m_state = state;
  TimerUtil::GlobalSimpleTimer()->AddTimer(kPatienceSeconds, {this, &ReconnectUI::ShowHelp});
  ui->text_status->SetText(Format("Status :{0}", ToString(state)));
}

void ReconnectUI::ShowHelp() {
  ui->com_btnStatus->cont_status->SetSelectedIndex(UI::CS603_gameWindows::com_btnStatus::Status_help);
  ChannelMgr::Instance().SendStatisticEventWithParam("network_error",
                                                     Format("{0},{1}", ToString(*m_state), IsGameShown()));
}

std::string ReconnectUI::GetErrStatus() const {
  // Takes the line as displayed, so its "Status :" prefix is part of the report.
  return Format("Error: Network error: {0}, GameSence Shown: {1}", ui->text_status->Text(), IsGameShown());
}

// A press is ignored while the configuration is being requested, while a login has to wait, and
// after the preferences or the configuration failed to parse. In other states it starts a login
// and brings up the waiting window.
void ReconnectUICtrl::OnRetry() {
  using enum WSNetState;
  const WSNetState state = WSNetMgr::Instance().state;
  if (state == RequestConfiging || state == LoginFailed_MustDelay || state == PreferencesParseError ||
      state == ConfigParseError)
    return;
  LoginCtrl::Instance->ConnectLogin();
  SendUI(UICtrlMsg::GameLoadingUI_Open);
}

void ReconnectUICtrl::OnHelp() {
  if (ui) Channel::Current().feedback(ui->GetErrStatus());
}

void ReconnectUICtrl::AddListener() {
  AppDispatcher& app = AppDispatcher::Instance();
  // One action serves for adding and removing the connection timer, so that a successful
  // connection cancels the check that its start set up.
  const Action openIfStuck{this, &ReconnectUICtrl::OpenUnlessLoggedIn};
  Listen(uiCtrlDispatcher, UICtrlMsg::OpenReconnectFunc, openIfStuck);
  // Only shuts the gate for later openings; a window that is already up stays.
  Listen(uiCtrlDispatcher, UICtrlMsg::CloseReconnectFunc, {this, [this] { m_openStatus = false; }});
  Listen(ctrlDispatcher, CtrlMsg::Login_Succeed, {this, &BaseUICtrl::CloseUI});
  Listen(ctrlDispatcher, CtrlMsg::Login_ReloginSucceed, {this, &BaseUICtrl::CloseUI});
  Listen(ctrlDispatcher, CtrlMsg::Login_ReloginWaitDelay, {this, [this](const Payload& seconds) {
                                                             OpenUI();
                                                             // `OpenUI` may have refused to open, so there may be
                                                             // no window to show the wait in.
                                                             if (ui) ui->ShowWait(seconds.As<int>());
                                                           }});
  Listen(ctrlDispatcher, CtrlMsg::Login_ReloginWaitDelayEnd, {this, [this] {
                                                                OpenUI();
                                                                if (ui) ui->CloseWait();
                                                              }});
  Listen(ctrlDispatcher, CtrlMsg::EnableReconect,
         {this, [this] {
            // Both must fail: with a network or a live socket the window is not opened from here.
            if (!NetConst::IsNetAvailable() && !WSNetMgr::Instance().IsConnected()) OpenUI();
          }});
  Listen(app, AppMsg::WebSocketServer_ConnectStart,
         [=] { TimerUtil::GlobalSimpleTimer()->AddTimer(kPatienceSeconds, openIfStuck); });
  Listen(app, AppMsg::WebSocketServer_ConnectSucceed,
         [=] { TimerUtil::GlobalSimpleTimer()->RemoveTimer(openIfStuck); });
  for (const MsgId trouble : {AppMsg::WebSocketServer_ConnectNoNetwork, AppMsg::WebSocketServer_ConnectFailed,
                              AppMsg::WebSocketServer_Disconnect, AppMsg::WebSocketServer_Exception,
                              AppMsg::WebSocketServer_HeatBeatOverTime}) {
    Listen(app, trouble, {this, [this] {
                            // The waiting window goes first, so that it does not stay up together
                            // with this one.
                            SendUI(UICtrlMsg::GameLoadingUI_Close);
                            OpenUI();
                          }});
  }
}

void ReconnectUICtrl::OpenUI(const Payload& args) {
  if (m_openStatus && !CommonConst::UpdataStatus()) ScreenCtrl::OpenUI(args);
}

// Without an open window this returns early, so a login that never needed the window does not
// close the waiting window from here.
void ReconnectUICtrl::CloseUI(const Payload& args) {
  if (!ui) return;
  ScreenCtrl::CloseUI(args);
  SendUI(UICtrlMsg::GameLoadingUI_Close);
}

// Called when a connection attempt has lasted too long or when the game asks for it. A finished
// login needs no window, nor does a pending update while the socket is connected.
void ReconnectUICtrl::OpenUnlessLoggedIn() {
  const WSNetMgr& link = WSNetMgr::Instance();
  if (link.state == WSNetState::LoginSuccess || (link.state == WSNetState::NeedUpdate && link.IsConnected()))
    return;
  // Has to be set before `OpenUI`, which does nothing while the gate is shut.
  m_openStatus = true;
  OpenUI();
}

// The spinner stays hidden for the first half second, so a short wait does not make it flash up.
void GameLoadingUI::OnOpen(const Payload& wait) {
  constexpr float kSpinnerDelay = 0.5f;
  if (const auto* given = wait.TryAs<WaitTimeActionClass>()) m_waitTime = *given;
  ui->img_loading->SetVisible(false);
  TimerUtil::GamePlaySimpleTimer()->AddTimer(kSpinnerDelay, {this, &GameLoadingUI::ShowSpinner});
}

void GameLoadingUI::ShowSpinner() {
  ui->img_loading->SetVisible(true);
  ui->tra_loading->Play();
  // Only a positive `waitTime` starts the timeout, which counts from the spinner's appearance: 0.5
  // and 5 make 5.5 seconds after opening.
  if (m_waitTime.waitTime > 0)
    TimerUtil::GamePlaySimpleTimer()->AddTimer(kPatienceSeconds, {this, &GameLoadingUI::TimeOut});
}

void GameLoadingUI::TimeOut() {
  // The action may close this window, and open the next one in its place, which must stay up.
  const Owned<BaseUI> keptAlive = shared_from_this();
  m_waitTime.action();
  Close();
}

void GameLoadingUICtrl::AddListener() {
  Listen(AppDispatcher::Instance(), AppMsg::UI_DisplayWaitTimeUI, {this, &BaseUICtrl::OpenUI});
  Listen(AppDispatcher::Instance(), AppMsg::UI_HideWaitUI, {this, &BaseUICtrl::CloseUI});
}

}  // namespace ProjectApp
