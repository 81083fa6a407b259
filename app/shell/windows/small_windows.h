#pragma once

#include <deque>

#include "app/shell/common/common_global.h"
#include "app/shell/game_screen.h"
#include "app/shell/session/login_ctrl.h"
#include "app/ui_packages/CS603_gameWindows/CS603_gameWindows.h"
#include "app/ui_packages/CS605_congratulation/CS605_congratulation.h"

namespace ProjectApp {

class UpdataUICtrl;

/// Offers or demands a new version. Its payload is the page to show.
class UpdataUI : public Screen<UI::CS603_gameWindows::com_gameUpdate, UpdataUICtrl> {
 public:
  /// Shows the buttons of an offered or of a required update.
  void SetUIStatus(int index);

 private:
  void SetUIInfo(UIInfo& info) override { DescribePopup(info, UILayerType::System); }
  void OnOpen(const Payload& page) override;
};

class UpdataUICtrl : public ScreenCtrl<UpdataUI> {
 public:
  UpdataUICtrl()
      : ScreenCtrl(UICtrlMsg::C_OpenUpdataUI, UICtrlMsg::C_CloseUpdateUI, CommonUIConfig::UpdataUI) {}

  /// Hands the offer to the host and quits.
  void OnGameUpdata();
  /// Declines: the login that was held up goes on.
  void CloseUI(const Payload& args = {}) override;

 private:
  void AddListener() override;
  /// A restart or a quit takes the window away, and with it its hold on the reconnect window.
  void OnDispose() override;
  void Show(UpdateUIData data, int page);

  UpdateUIData m_data;
};

/// Lays the player's invitation code over the whole game.
class WaterMaskUI : public Screen<UI::CS603_gameWindows::com_waterMask> {
 public:
  /// Shows the code, marked as such on the test server.
  void SetCode();

 private:
  void SetUIInfo(UIInfo& info) override { info.layerType = UILayerType::System; }
  void OnOpen(const Payload&) override { SetCode(); }
};

class WaterMaskUICtrl : public ScreenCtrl<WaterMaskUI> {
 public:
  WaterMaskUICtrl()
      : ScreenCtrl(UICtrlMsg::WaterMaskUI_Open, UICtrlMsg::WaterMaskUI_Close, CommonUIConfig::WaterMaskUI) {}

 private:
  void AddListener() override { Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, &BaseUICtrl::OpenUI}); }
};

class LoginUICtrl;

/// Offers the host's two sign-ins, and closes once the account is bound.
class LoginUI : public Screen<UI::CS603_gameWindows::com_login, LoginUICtrl> {
 protected:
  // Null where the component lacks the button: then only the other sign-in is offered.
  Handle<Gui::Button> btn_facebookLogin;
  Handle<Gui::Button> btn_googleLogin;

 private:
  void SetUIInfo(UIInfo& info) override { DescribePopup(info); }
  void OnOpenBefore(const Payload&) override;
};

/// The account window as it opens: it takes the two sign-in buttons from its component.
class LoginUIRealize : public LoginUI {
  void OnBind() override;
};

class LoginUICtrl : public ScreenCtrl<LoginUIRealize> {
 public:
  LoginUICtrl() : ScreenCtrl(UICtrlMsg::C_OpenLoginUI, UICtrlMsg::C_CloseLoginUI, CommonUIConfig::LoginUI) {}

  void OnFaceBooKLogin();
  void OnGoogleLogin();

 private:
  void AddListener() override {
    Listen(ctrlDispatcher, CtrlMsg::BindLoginTokenFinish, {this, &BaseUICtrl::CloseUI});
  }
};

/// The shared reward popup: an icon, a line, and one button that runs the caller's action once.
class CommonCongratulationUI : public Screen<UI::CS605_congratulation::com_congratulation> {
 protected:
  Handle<Gui::Loader> gld_reward;
  Handle<Gui::TextField> text_content;
  Handle<Gui::Button> btn_get;
  Handle<Gui::Transition> tra_open;

 private:
  void SetUIInfo(UIInfo& info) override { DescribePopup(info); }
  void OnOpenBefore(const Payload&) override { InitUICom(); }
  void OnOpen(const Payload& data) override;

  void InitUICom();
  /// The button takes no touch until the opening has played to its "end" label.
  void InitOpenTransition();
  /// Runs the caller's action once; the action sees to the closing of the window.
  void GetEvent();
  void SetRewardInfo();
  void SetRewardUrl();
  void SetRewardContentText();
  void PlayOpenTransition() { tra_open->Play(); }

  Nullable<CommonCongratulateData> data;
};

/// The reward popup as it opens: it takes its four children from its component.
class CommonCongratulationUIRealize : public CommonCongratulationUI {
  void OnBind() override;
};

/// A congratulation that comes while one is open waits its turn.
class CommonCongratulationUICtrl : public ScreenCtrl<CommonCongratulationUIRealize> {
 public:
  CommonCongratulationUICtrl()
      : ScreenCtrl(UICtrlMsg::CongratulationUI_Open, UICtrlMsg::CongratulationUI_Close,
                   CommonUIConfig::CongratulationUI) {}

  void OpenUI(const Payload& data) override;
  void CloseUI(const Payload& args = {}) override;

 private:
  std::deque<Payload> m_waiting;
};

}  // namespace ProjectApp
