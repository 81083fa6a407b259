#include "app/shell/windows/loading_ui.h"

#include "framework/core/timer.h"
#include "framework/net/channel/channel.h"
#include "platform/ui/tweens.h"

namespace ProjectApp {

void LoadingUI::OnOpen(const Payload&) {
  ui->pb_loading->SetValue(0);
  ui->text_severStatus->SetText(Channel::CurrType == ChannelType::LocalDebug ? "TestServer" : "");
}

void LoadingUI::SetLoadingValue(int value, float duration, Action callback) {
  Gui::TweenValue(ui->pb_loading, value, duration).OnComplete(std::move(callback));
}

void LoadingUICtrl::AddListener() {
  constexpr float kLongestDownloadSeconds = 5;
  const Action giveUp{this, &LoadingUICtrl::OpenReconnectUI};
  AppDispatcher& app = AppDispatcher::Instance();
  Listen(app, AppMsg::UI_DisplayLoadingUI, {this, &BaseUICtrl::OpenUI});
  Listen(app, AppMsg::UI_HideLoadingUI, {this, &BaseUICtrl::CloseUI});
  Listen(app, AppMsg::UI_SetLoadingUIProgress, {this, [this](const Payload& percent) {
                                                  if (ui) ui->SetLoadingValue(percent.As<int>());
                                                }});
  Listen(app, AppMsg::WebSocket_PreferencesParseError, giveUp);
  Listen(app, AppMsg::System_ConfigInitError, giveUp);
  Listen(app, AppMsg::Http_RequestConfiging,
         [=] { TimerUtil::GlobalSimpleTimer()->AddTimer(kLongestDownloadSeconds, giveUp); });
  for (const MsgId login : {CtrlMsg::Login_Succeed, CtrlMsg::Login_ReloginSucceed})
    Listen(ctrlDispatcher, login, [=] { TimerUtil::GlobalSimpleTimer()->RemoveTimer(giveUp); });
}

}  // namespace ProjectApp
