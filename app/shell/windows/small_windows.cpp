#include "app/shell/windows/small_windows.h"

#include "app/shell/common/common_const.h"
#include "app/shell/common/common_load_mgr.h"
#include "framework/core/app.h"
#include "framework/net/channel/channel.h"
#include "framework/util/serialize_util.h"

namespace ProjectApp {

using UpdateButtons = UI::CS603_gameWindows::com_buttomStatus;

void UpdataUI::OnOpen(const Payload& page) {
  SetUIStatus(page.IsEmpty() ? UpdateButtons::Showstatus_showNeed : page.As<int>());
  UpdateButtons& buttons = *ui->com_buttomStatus;
  buttons.btn_update->onClick.Set({Ctrl(), &UpdataUICtrl::OnGameUpdata});
  buttons.btn_cancel->onClick.Set({this, &UpdataUI::CtrlCloseUI});
}

void UpdataUI::SetUIStatus(int index) { ui->com_buttomStatus->cont_showStatus->SetSelectedIndex(index); }

void UpdataUICtrl::AddListener() {
  Listen(uiCtrlDispatcher, UICtrlMsg::UpdateUI_ShowNeed, {this, [this](const Payload& data) {
                                                            Show(data.As<UpdateUIData>(),
                                                                 UpdateButtons::Showstatus_showNeed);
                                                          }});
  Listen(uiCtrlDispatcher, UICtrlMsg::UpdateUI_ShowMust, {this, [this](const Payload& update) {
                                                            Show({update.As<Protocol::Update>()},
                                                                 UpdateButtons::Showstatus_showMust);
                                                          }});
}

void UpdataUICtrl::OnDispose() { CommonConst::SetUpdataStatus(false); }

void UpdataUICtrl::Show(UpdateUIData data, int page) {
  CommonConst::SetUpdataStatus(true);
  m_data = std::move(data);
  if (!ui) return OpenUI(page);
  // A window that is up stays, with the newest update behind its buttons. A required one takes its page,
  // though: the offer's "Later" would now close the window and leave no login to go on with.
  if (page == UpdateButtons::Showstatus_showMust) ui->SetUIStatus(page);
}

void UpdataUICtrl::OnGameUpdata() {
  Channel::Current().updateApp(SerializeUtil::ToJson(m_data.update));
  App::Quit();
}

void UpdataUICtrl::CloseUI(const Payload& args) {
  if (!ui) return;
  ScreenCtrl::CloseUI(args);
  // Cleared before the declined login goes on: while it is set the reconnect window cannot open, so a login
  // that then fails would leave the game on the loading screen.
  CommonConst::SetUpdataStatus(false);
  std::exchange(m_data.cancelFunc, {})();
  // Asked again once the login has gone on, since its success closes the reconnect window, which must stay
  // up if the network went while the offer was up.
  SendCtrl(CtrlMsg::EnableReconect);
}

void WaterMaskUI::SetCode() {
  ui->text_code->SetText((Channel::CurrType == ChannelType::LocalDebug ? "TestServer_" : "") +
                         Global().LoginData().invite_code);
}

void LoginUI::OnOpenBefore(const Payload&) {
  if (btn_facebookLogin) btn_facebookLogin->onClick.Set({Ctrl(), &LoginUICtrl::OnFaceBooKLogin});
  if (btn_googleLogin) btn_googleLogin->onClick.Set({Ctrl(), &LoginUICtrl::OnGoogleLogin});
  ui->btn_close->onClick.Set({this, &LoginUI::CtrlCloseUI});
}

void LoginUIRealize::OnBind() {
  btn_facebookLogin = ui->btn_facebookLogin;
  btn_googleLogin = ui->btn_googleLogin;
}

void LoginUICtrl::OnFaceBooKLogin() { Channel::Current().facebookLogin(); }

void LoginUICtrl::OnGoogleLogin() { Channel::Current().googleLogin(); }

void CommonCongratulationUI::InitUICom() {
  btn_get->onClick.Set({this, &CommonCongratulationUI::GetEvent});
  btn_get->SetTouchable(false);
  InitOpenTransition();
}

void CommonCongratulationUI::InitOpenTransition() {
  tra_open->SetHook("end", {this, [this] { btn_get->SetTouchable(true); }});
}

void CommonCongratulationUI::OnOpen(const Payload& args) {
  const auto* given = args.TryAs<CommonCongratulateData>();
  if (!given) return;
  data = *given;
  SetRewardInfo();
  PlayOpenTransition();
}

void CommonCongratulationUI::GetEvent() {
  if (data && data->callback) std::exchange(data, std::nullopt)->callback();
}

void CommonCongratulationUI::SetRewardInfo() {
  SetRewardUrl();
  SetRewardContentText();
}

void CommonCongratulationUI::SetRewardUrl() {
  gld_reward->SetUrl(CommonLoadMgr::Instance().LoadGameFguiUrl(data->rewardUrl));
}

void CommonCongratulationUI::SetRewardContentText() {
  text_content->SetText(Format(data->rewardContent, data->rewardNumber));
}

void CommonCongratulationUIRealize::OnBind() {
  gld_reward = ui->gld_reward;
  text_content = ui->text_content;
  btn_get = ui->btn_get;
  tra_open = ui->tra_open;
}

void CommonCongratulationUICtrl::OpenUI(const Payload& data) {
  // Only the reward's own action closes the window, so one opened without a reward could not be left.
  if (!data.TryAs<CommonCongratulateData>()) return;
  // One that comes while another is up waits for it to close: dropped, its reward and callback would be lost.
  ui ? m_waiting.push_back(data) : ScreenCtrl::OpenUI(data);
}

void CommonCongratulationUICtrl::CloseUI(const Payload& args) {
  ScreenCtrl::CloseUI(args);
  if (m_waiting.empty()) return;
  const Payload next = std::move(m_waiting.front());
  m_waiting.pop_front();
  OpenUI(next);
}

}  // namespace ProjectApp
