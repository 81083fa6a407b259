#pragma once

#include "app/shell/game_screen.h"
#include "app/ui_packages/CS603_gameWindows/CS603_gameWindows.h"
#include "framework/core/app.h"
#include "framework/net/ws_net_state.h"

namespace ProjectApp {

class ReconnectUICtrl;

/// Shows the link's state while it is in trouble, with a retry button and, once nothing has changed for a
/// while, a way to ask for help.
class ReconnectUI : public Screen<UI::CS603_gameWindows::com_retry, ReconnectUICtrl> {
 public:
  /// Counts down the wait that the server asked for.
  void ShowWait(int seconds);
  void CloseWait() { ui->text_time->SetAlpha(0); }
  /// What the help button sends: the state line as shown, and whether the game is past its loading screen.
  std::string GetErrStatus() const;

 private:
  void SetUIInfo(UIInfo& info) override;
  void OnOpen(const Payload&) override;
  void Update() override;
  void ShowTime();
  void SetReconnectStatus(WSNetState state);
  void ShowHelp();

  std::optional<WSNetState> m_state;
  float m_time = 0;
};

class ReconnectUICtrl : public ScreenCtrl<ReconnectUI> {
 public:
  ReconnectUICtrl()
      : ScreenCtrl(UICtrlMsg::C_OpenReconnectUI, UICtrlMsg::C_CloseReconnectUI, CommonUIConfig::ReconnectUI) {
  }

  /// Refused while it is forbidden or the update window is up.
  void OpenUI(const Payload& args = {}) override;
  void CloseUI(const Payload& args = {}) override;
  /// Connects again, unless the link is in a state that ends on its own or cannot be mended by a retry.
  void OnRetry();
  /// Hands the window's error text to the host's feedback form.
  void OnHelp();

 private:
  void AddListener() override;
  void OpenUnlessLoggedIn();

  bool m_openStatus = true;
};

/// Blocks input while something is pending. Its payload is a `WaitTimeActionClass`, or nothing.
class GameLoadingUI : public Screen<UI::CS603_gameWindows::com_gameLoading> {
  void SetUIInfo(UIInfo& info) override { DescribePopup(info, UILayerType::System); }
  void OnOpen(const Payload& wait) override;
  void ShowSpinner();
  void TimeOut();

  WaitTimeActionClass m_waitTime{5};
};

class GameLoadingUICtrl : public ScreenCtrl<GameLoadingUI> {
 public:
  GameLoadingUICtrl()
      : ScreenCtrl(UICtrlMsg::GameLoadingUI_Open, UICtrlMsg::GameLoadingUI_Close,
                   CommonUIConfig::GameLoadingUI) {}

 private:
  void AddListener() override;
};

}  // namespace ProjectApp
