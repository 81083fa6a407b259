#pragma once

#include "app/shell/game_screen.h"
#include "app/ui_packages/CS608_loading/CS608_loading.h"

namespace ProjectApp {

/// Covers the game while it starts, with a bar that follows the start-up pipeline.
class LoadingUI : public Screen<UI::CS608_loading::com_loading> {
 public:
  void SetLoadingValue(int value, float duration = 0.3f, Action callback = {});

 private:
  void SetUIInfo(UIInfo& info) override { info.layerType = UILayerType::Loading; }
  void OnOpen(const Payload&) override;
};

/// Also turns a start-up that has failed or stalled into the reconnect window.
class LoadingUICtrl : public ScreenCtrl<LoadingUI> {
 public:
  LoadingUICtrl()
      : ScreenCtrl(UICtrlMsg::Ctrl_LoadingOpen, UICtrlMsg::Ctrl_LoadingClose, CommonUIConfig::LoadingUI) {}

 private:
  void AddListener() override;
  void OpenReconnectUI() { SendUI(UICtrlMsg::C_OpenReconnectUI); }
};

}  // namespace ProjectApp
