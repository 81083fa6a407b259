#pragma once

#include "app/shell/game_screen.h"
#include "app/ui_packages/C505_tips/C505_tips.h"

namespace ProjectApp {

/// One line that rises over everything and fades. A line asked for meanwhile is dropped.
class TipsUI : public Screen<UI::C505_tips::com_tips> {
 protected:
  // Null where the component lacks them: without the text or the rise the line closes at once.
  Handle<Gui::TextField> text_content;
  Handle<Gui::Transition> tra_rise;

 private:
  void SetUIInfo(UIInfo& info) override { info.layerType = UILayerType::Highest; }
  void OnOpen(const Payload& text) override;
};

/// The line as it opens: it takes the text and its rise from the part that holds them.
class TipsUIRealize : public TipsUI {
  void OnBind() override;
};

class TipsUICtrl : public ScreenCtrl<TipsUIRealize> {
 public:
  TipsUICtrl() : ScreenCtrl(UICtrlMsg::C_OpenTipsUI, UICtrlMsg::C_CloseTipsUI, CommonUIConfig::TipsUI) {}
};

}  // namespace ProjectApp
