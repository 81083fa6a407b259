/*
 * Moves the loading bar and decides when a start-up has taken too long. The controller passes
 * progress messages to the open screen, and sends errors and an expired timer to the reconnect
 * window.
 */
#include "app/shell/windows/loading_ui.h"

#include "framework/core/timer.h"
#include "framework/net/channel/channel.h"
#include "platform/ui/tweens.h"

namespace ProjectApp {

// Without a bar nothing runs, the callback included.
void LoadingUI::SetLoadingValue(int value, float duration, Action callback) {
  if (pb_loading) Gui::TweenValue(pb_loading, value, duration).OnComplete(std::move(callback));
}

void LoadingUI::SetSeverStatus() {
  if (text_severStatus)
    text_severStatus->SetText(Channel::CurrType == ChannelType::LocalDebug ? "TestServer" : "");
}

void LoadingUIRealize::SetLoading(int value) {
  constexpr float kStepSeconds = 0.3f;
  SetLoadingValue(value, kStepSeconds, {});
}

void LoadingUIRealize::OnBind() {
  text_severStatus = ui->text_severStatus;
  pb_loading = ui->pb_loading;
}

void LoadingUIRealize::OnOpen(const Payload&) {
  // The bar starts from zero at each opening, whatever an earlier start-up left on it.
  if (pb_loading) pb_loading->SetValue(0);
  SetSeverStatus();
}

// Parse and configuration errors give up at once, while a configuration request has five seconds
// until a login or relogin cancels its timer. The timer is removed by the action that it was added
// with, so both lambdas must use the same `giveUp`.
void LoadingUICtrl::AddListener() {
  constexpr float kLongestDownloadSeconds = 5;
  const Action giveUp{this, &LoadingUICtrl::OpenReconnectUI};
  AppDispatcher& app = AppDispatcher::Instance();
  Listen(app, AppMsg::UI_DisplayLoadingUI, {this, &BaseUICtrl::OpenUI});
  Listen(app, AppMsg::UI_HideLoadingUI, {this, &BaseUICtrl::CloseUI});
  Listen(app, AppMsg::UI_SetLoadingUIProgress, {this, [this](const Payload& percent) {
                                                  // Progress may arrive while the screen is closed,
                                                  // and is then dropped.
                                                  if (ui) ui->SetLoading(percent.As<int>());
                                                }});
  Listen(app, AppMsg::WebSocket_PreferencesParseError, giveUp);
  Listen(app, AppMsg::System_ConfigInitError, giveUp);
  Listen(app, AppMsg::Http_RequestConfiging,
         [=] { TimerUtil::GlobalSimpleTimer()->AddTimer(kLongestDownloadSeconds, giveUp); });
  for (const MsgId login : {CtrlMsg::Login_Succeed, CtrlMsg::Login_ReloginSucceed})
    Listen(ctrlDispatcher, login, [=] { TimerUtil::GlobalSimpleTimer()->RemoveTimer(giveUp); });
}

}  // namespace ProjectApp
