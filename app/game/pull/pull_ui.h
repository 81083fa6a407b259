#pragma once

#include "app/shell/game_screen.h"
#include "app/ui_packages/G002_pull/G002_pull.h"
#include "framework/core/base_model.h"
#include "platform/tween/tween.h"

namespace ProjectApp {

class PullModel : public BaseModel {};

/// What shows during a cast: the count of fish on the line, and the mermaid's tapping game, in which taps
/// must fill a bar faster than it drains. A game that is not won when the screen closes is lost.
class PullUI : public Screen<UI::G002_pull::com_pull> {
  void SetUIInfo(UIInfo& info) override { info.layerType = UILayerType::Top; }
  void OnOpen(const Payload&) override { InitNormal(); }
  void OnClose() override;

  void InitNormal();
  /// The bar's value, always within its range.
  int CurValue() const { return m_curValue; }
  void SetCurValue(int value);
  void OnCurValueChange();
  void SetFishState(int count);
  void OnGetFish(const Payload& count) { SetFishState(count.As<int>()); }
  void OnBtnCircleClick() { SetCurValue(CurValue() + 1); }
  void OnStartPullGame();
  void OnLoop();
  void SetFinish();

  Tween m_loopTween;
  int m_curValue = 0;
  bool m_result = false;  ///< The game was won.
  float m_totalSec = 10;  ///< Left in the game.
};

/// Also decides at each cast whether the mermaid comes.
class PullUICtrl : public ScreenCtrl<PullUI> {
 public:
  PullUICtrl() : ScreenCtrl(UICtrlMsg::PullUI_Open, UICtrlMsg::PullUI_Close) {}

 private:
  void AddListener() override {
    Listen(uiCtrlDispatcher, UICtrlMsg::TapResult, {this, &PullUICtrl::OnTapResult});
  }
  void OnTapResult();

  int m_totalTimes = 0;  ///< Casts since she last came.
};

}  // namespace ProjectApp
