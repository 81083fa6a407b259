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

 protected:
  Handle<Gui::TextField> text_playerName;
  Handle<Gui::TextField> text_total;
  Handle<Gui::TextField> text_pending;
  Handle<Gui::Loader> gld_head;

 private:
  void OnFreshView() override { SetUserInfo(); }
  void SetUserInfo();
};

/// The friend's row as it is made: it takes its name, its two amounts and its picture.
class WakeUpItemGCtrlRealize : public WakeUpItemGCtrl {
 public:
  using WakeUpItemGCtrl::WakeUpItemGCtrl;

 private:
  void OnBind() override;
};

/// The invited friends and the commission that they bring. A video wakes the idle ones and collects it.
class WakeUpUI : public Screen<UI::C502_wakeUp::com_wakeUp, WakeUpUICtrl> {
 public:
  void SetWakeUpInfo();
  /// Sizes the list to the friends held; without any it keeps the size it had.
  void SetWakeUpSeasonInfo();
  void SetFriendIsNullStatus();

 protected:
  Handle<Gui::TextField> text_allFriends;
  Handle<Gui::TextField> text_activedNumber;
  Handle<Gui::TextField> text_receivedReward;
  Handle<Gui::TextField> text_pendingReward;
  Handle<Gui::Button> btn_free;
  Handle<Gui::Button> btn_invited;
  Handle<Gui::Button> btn_needHelp;
  Handle<Gui::Controller> cont_friendIsNull;
  Handle<Gui::List> list_friendList;

 private:
  void SetUIInfo(UIInfo& info) override { DescribePopup(info); }
  void OnOpenBefore(const Payload&) override { InitUICom(); }
  /// Wires the buttons and the lists.
  void InitUICom();
  void OnOpen(const Payload&) override;
  void WakeUpItemRenderList(int index, Gui::Component& row);
  void GoToInvite();

  ListRows<WakeUpItemGCtrlRealize> mWakeUpItems;
};

/// The wake-up screen as it opens: it takes the figures, the buttons and the friend list.
class WakeUpUIRealize : public WakeUpUI {
  void OnBind() override;
};

class WakeUpUICtrl : public ScreenCtrl<WakeUpUIRealize> {
 public:
  WakeUpUICtrl()
      : ScreenCtrl(UICtrlMsg::C_OpenWakeUpUI, UICtrlMsg::C_CloseWakeUpUI, CommonUIConfig::WakeUpUI) {}

  /// Each opening asks for the friend list afresh.
  void OpenUI(const Payload& args = {}) override;
  void OnFreeVideo();

 private:
  void AddListener() override;
  void AddServerListener() override;
  void OnUpdataInfo();
  void OnRank_Commission();
  void RequsetC2S_Info();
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
