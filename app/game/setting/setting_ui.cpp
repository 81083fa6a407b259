#include "app/game/setting/setting_ui.h"

#include "app/shell/channel/channel_mgr.h"
#include "app/shell/common/common_global.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/presentation/audio_mgr.h"

namespace ProjectApp {

namespace {
void Report(const std::string& event) { ChannelMgr::Instance().SendStatisticEvent(event); }
}  // namespace

void SettingUI::OnOpen(const Payload&) {
  ListenToServer<Protocol::S2C_info>({this, &SettingUI::InitNormal});
  // A sign-in or a phone number is bound without new player information from the server, so the screen
  // refills itself when the binding ends; else it would go on offering what is already done.
  Listen(CtrlDispatcher::Instance(), CtrlMsg::BindLoginTokenFinish, {this, &SettingUI::InitNormal});
  Listen(CtrlDispatcher::Instance(), CtrlMsg::BindMobileFinish, {this, &SettingUI::InitNormal});
  InitNormal();
}

void SettingUI::InitNormal() {
  ui->btn_close->onClick.Set({this, &SettingUI::CtrlCloseUI});
  ui->btn_signIn->onClick.Set([] {
    if (Global().LoginFacebookOrGoogleStatus()) return;
    SendUI(UICtrlMsg::C_OpenLoginUI);
    Report("setting_ui_signin_account_btn_click");
  });
  ui->btn_phone->onClick.Set([] {
    if (Global().BindMobileStatus()) return;
    Global().BindingMobile();
    Report("setting_ui_signin_account_click");
  });
  ui->btn_rateUs->onClick.Set([] {
    Report("setting_ui_rate_btn_click");
    SendUI(UICtrlMsg::C_OpenRateUsUI);
  });
  ui->btn_feedback->onClick.Set([] {
    Report("setting_ui_feedback_btn_click");
    SendUI(UICtrlMsg::C_OpenFeedBackUI);
  });
  // A selected toggle means off.
  ui->btn_sounds->onClick.Set([toggle = ui->btn_sounds] {
    Global().SetSoundStatus(toggle->IsSelected() ? 0 : 1);
    Global().SetMusicStatus(toggle->IsSelected() ? 0 : 1);
  });
  ui->btn_vibration->onClick.Set(
      [toggle = ui->btn_vibration] { Global().SetVibration(!toggle->IsSelected()); });
  ui->btn_signIn->SetEnabled(!Global().LoginFacebookOrGoogleStatus());
  ui->btn_phone->SetEnabled(!Global().BindMobileStatus());
  Global().GetUserHead(ui->gld_usericon);
  ui->text_playerName->SetText(Global().GetUserName());
  ui->text_vertion->SetText("Version:" + AppConst::PackageVersion);
  ui->btn_sounds->SetSelected(!AudioMgr::Instance().IsOpenEffect());
  ui->btn_vibration->SetSelected(!Global().Vibration());
}

}  // namespace ProjectApp
