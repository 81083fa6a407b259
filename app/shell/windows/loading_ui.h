#pragma once

#include "app/shell/game_screen.h"
#include "app/ui_packages/CS608_loading/CS608_loading.h"

namespace ProjectApp {

/// Covers the game while it starts, with a bar that follows the start-up pipeline.
class LoadingUI : public Screen<UI::CS608_loading::com_loading> {
 public:
  /// Runs the bar to that percentage, then the callback if there is one.
  void SetLoadingValue(int value, float duration, Action callback);
  /// Names the kind of server: "TestServer" for the local one, nothing for the others.
  void SetSeverStatus();

 protected:
  // Null where the component lacks the child.
  Handle<Gui::TextField> text_severStatus;
  Handle<Gui::ProgressBar> pb_loading;

 private:
  void SetUIInfo(UIInfo& info) override { info.layerType = UILayerType::Loading; }
};

/// The loading screen as it opens: it takes the line and the bar from its component.
class LoadingUIRealize : public LoadingUI {
 public:
  void SetLoading(int value);

 private:
  void OnBind() override;
  void OnOpen(const Payload&) override;
};

/// Also turns a start-up that has failed or stalled into the reconnect window.
class LoadingUICtrl : public ScreenCtrl<LoadingUIRealize> {
 public:
  LoadingUICtrl()
      : ScreenCtrl(UICtrlMsg::Ctrl_LoadingOpen, UICtrlMsg::Ctrl_LoadingClose, CommonUIConfig::LoadingUI) {}

 private:
  void AddListener() override;
  void OpenReconnectUI() { SendUI(UICtrlMsg::C_OpenReconnectUI); }
};

}  // namespace ProjectApp
