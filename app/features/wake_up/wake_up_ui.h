#pragma once

#include "app/protocol/player_info.h"
#include "app/protocol/social.h"
#include "app/shell/game_screen.h"
#include "app/shell/list_rows.h"
#include "app/ui_packages/C502_wakeUp/C502_wakeUp.h"

namespace ProjectApp {

class WakeUpUICtrl;

/// One invited friend, with the commission collected and still waiting.
class WakeUpItemGCtrl : public GCtrl<UI::C502_wakeUp::com_wakeUpItem, Protocol::WakeUpCommission> {
 public:
  using GCtrl::GCtrl;

 private:
  void OnFreshView() override;
};

/// The invited friends and the commission that they bring. A video wakes the idle ones and collects it.
class WakeUpUI : public Screen<UI::C502_wakeUp::com_wakeUp, WakeUpUICtrl> {
 public:
  void SetWakeUpInfo();

 private:
  void SetUIInfo(UIInfo& info) override { DescribePopup(info); }
  void OnOpenBefore(const Payload&) override;
  void AddListener() override;
  void OnOpen(const Payload&) override;
  void SetFriendList();
  void WakeUpItemRenderList(int index, Gui::Component& row);
  void GoToInvite();

  ListRows<WakeUpItemGCtrl> m_wakeUpItems;
};

class WakeUpUICtrl : public ScreenCtrl<WakeUpUI> {
 public:
  WakeUpUICtrl()
      : ScreenCtrl(UICtrlMsg::C_OpenWakeUpUI, UICtrlMsg::C_CloseWakeUpUI, CommonUIConfig::WakeUpUI) {}

  /// Each opening asks for the friend list afresh.
  void OpenUI(const Payload& args = {}) override;
  void OnFreeVideo();

 private:
  void AddServerListener() override;
  void OnInvitedWakeUp();
  void OnS2C_invite_wakeUp_collect(const Protocol::S2C_invite_wakeup_collect& reply);
};

/// Explains the commission.
class WakeUpRuleUI : public Screen<UI::C502_wakeUp::com_rulePop> {
  void SetUIInfo(UIInfo& info) override;
  void OnOpen(const Payload&) override { ui->btn_close->onClick.Set({this, &WakeUpRuleUI::CtrlCloseUI}); }
};

class WakeUpRuleUICtrl : public ScreenCtrl<WakeUpRuleUI> {
 public:
  WakeUpRuleUICtrl()
      : ScreenCtrl(UICtrlMsg::C_OpenWakeUpRuleUI, UICtrlMsg::C_CloseWakeUpRuleUI, CommonUIConfig::WakeUpUI) {}
};

}  // namespace ProjectApp
