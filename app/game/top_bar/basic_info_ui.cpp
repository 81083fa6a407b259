/*
 * Shows the three balances, opens other screens from its buttons and tells the reward animation
 * where the counters stand. `OnBind` fills the element fields that everything else works on, and
 * an element that is null is passed over. The controller opens the bar before the game starts and
 * relays changes of balances and player information to it. While a reward flies, the counters'
 * refreshes do nothing, so that the animation can count on the same texts undisturbed.
 */
#include "app/game/top_bar/basic_info_ui.h"

#include "app/features/redeem/redeem_type.h"
#include "app/game/reward_animation/reward_info.h"
#include "app/shell/channel/channel_mgr.h"
#include "app/shell/common/common_const.h"
#include "app/shell/common/common_global.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/core/date_time_mgr.h"

namespace ProjectApp {

using Pages = UI::CS609_basicInfo::com_propertyInfo;

namespace {

void Show(const Handle<Gui::TextField>& field, const std::string& text) {
  if (field) field->SetText(text);
}

/// Where the element's own origin lies on the root; the root's origin where there is no element.
Vec2 RootOrigin(const Handle<Gui::Element>& anchor) { return anchor ? anchor->LocalToRoot() : Vec2{0, 0}; }

}  // namespace

void BasicInfoUI::OnOpenBefore(const Payload&) {
  if (btn_diamond)
    btn_diamond->onClick.Set([] {
      // The gift switch decides where diamonds lead: to redeeming when it is on, to inviting when
      // it is off.
      SendUI(Global().GiftSwitch() ? UICtrlMsg::C_OpenRedeemUI : UICtrlMsg::C_OpenInviteUI);
      ChannelMgr::Instance().SendStatisticEvent("basicInfo_diamond_btn_click");
    });
  if (btn_coin)
    btn_coin->onClick.Set([] {
      SendCtrl(CtrlMsg::OpenSpin);
      ChannelMgr::Instance().SendStatisticEvent("basicInfo_coin_btn_click");
    });
  if (btn_cash)
    btn_cash->onClick.Set([] {
      SendUI(UICtrlMsg::C_OpenRedeemUI);
      ChannelMgr::Instance().SendStatisticEvent("sbasicInfo_cash_btn_click");
    });
  if (btn_redeemTitle) btn_redeemTitle->onClick.Set({this, &BasicInfoUI::OnRedeemTitleClick});
}

void BasicInfoUI::OnOpen(const Payload&) {
  // Written directly and not through the refreshes below, which skip their work during a reward
  // animation and would leave a newly opened bar without its values.
  Show(text_diamonds, Global().DiamondsString());
  SetRedeemTitleStatus();
  Show(text_coin, Global().CoinsString());
  Show(text_cash, Global().CashString());
  Show(text_symol, Global().Symol());
  RefreshBasicInfo();
}

void BasicInfoUI::RefreshBasicInfo() {
  // At a quit or a restart the models go before the screens do.
  if (!Global().infoModel) return;
  if (cont_uiStatus) cont_uiStatus->SetSelectedIndex(Global().GiftSwitchInt());
  // The counters too: a balance that changed while a reward flew, or that came only with new player
  // information, would otherwise stay wrong until the next change.
  RefreshCoinInfo();
  RefreshDiamondInfo();
  RefreshCashInfo();
  // Sent with each refresh, so that rewards without a target of their own fly to the elements of
  // the present bar.
  SendCtrl(CtrlMsg::SetRewardConst,
           RewardDefaultConst{RootOrigin(img_coin), text_coin, RootOrigin(img_diamond), text_diamonds,
                              RootOrigin(img_cash), text_cash});
}

void BasicInfoUI::RefreshCoinInfo() {
  // A write during the animation would make the counter jump to the new balance, and the running
  // count would then overwrite it.
  if (!CommonConst::RewardAniStatus()) Show(text_coin, Global().CoinsString());
}

void BasicInfoUI::RefreshDiamondInfo() {
  // The redeem title waits along with the number.
  if (CommonConst::RewardAniStatus()) return;
  Show(text_diamonds, Global().DiamondsString());
  SetRedeemTitleStatus();
}

void BasicInfoUI::RefreshCashInfo() {
  if (CommonConst::RewardAniStatus()) return;
  Show(text_cash, Global().CashString());
  Show(text_symol, Global().Symol());
}

void BasicInfoUI::SetRedeemTitleStatus() {
  constexpr int kQuietSeconds = 12 * 3600;
  if (!cont_RedeemTitle || !Global().GiftSwitch()) return;
  // After a tap at second 100000 the title stays as the tap left it until 143200, twelve hours
  // later. Within that time the page is not touched at all; afterwards it follows whether cash can
  // be redeemed.
  if (DateTimeMgr::Instance().GetServerCurrTimestamp() - kQuietSeconds >= Prefs().LastRedeemTitleTime())
    cont_RedeemTitle->SetSelectedIndex(Global().CanRedeemCash() ? Pages::Redeemtitle_show
                                                                : Pages::Redeemtitle_close);
}

void BasicInfoUI::OnRedeemTitleClick() {
  if (!Global().GiftSwitch()) return;
  SendUI(UICtrlMsg::C_OpenRedeemUI, RedeemType::cash);
  if (cont_RedeemTitle) cont_RedeemTitle->SetSelectedIndex(Pages::Redeemtitle_close);
  // Starts the quiet time. Without it the next diamond refresh could show the title again at once.
  Prefs().SetLastRedeemTitleTime(DateTimeMgr::Instance().GetServerCurrTimestamp());
}

void BasicInfoUIRealize::OnBind() {
  const auto& bar = ui->com_Info;
  img_coin = bar->img_coins;
  btn_coin = bar->btn_coin;
  text_coin = bar->text_coin;
  img_diamond = bar->img_diamonds;
  btn_diamond = bar->btn_diamond;
  text_diamonds = bar->text_diamond;
  img_cash = bar->text_symol;  // The strip has no cash icon: cash flies to its currency sign.
  btn_cash = bar->btn_cash;
  text_cash = bar->text_cash;
  text_symol = bar->text_symol;
  btn_redeemTitle = bar->btn_redeemTitle;
  cont_uiStatus = bar->cont_uiStatus;
  cont_RedeemTitle = bar->cont_redeemTitle;
}

void BasicInfoUICtrl::AddListener() {
  // Wraps a refresh so that it looks for the bar when the message arrives and not when the
  // listener is set up; a message that comes while no bar is open is ignored.
  const auto relay = [this](void (BasicInfoUI::*refresh)()) {
    return Action{this, [this, refresh] {
                    if (ui) (ui.Get()->*refresh)();
                  }};
  };
  Listen(ctrlDispatcher, CtrlMsg::Game_StartBefore, {this, &BaseUICtrl::OpenUI});
  Listen(ctrlDispatcher, CtrlMsg::EnableBasicInfo, relay(&BasicInfoUI::RefreshBasicInfo));
  Listen(ctrlDispatcher, CtrlMsg::Info_Updated, relay(&BasicInfoUI::RefreshBasicInfo));
  // The coin balance is a stored preference, so its changes come from the dispatcher for `double`
  // values, while diamonds and cash report through the model dispatcher.
  Listen(PreferencesDispatcher<double>::Instance(), PreferencesMsg::coin,
         relay(&BasicInfoUI::RefreshCoinInfo));
  Listen(modelDispatcher, ModelMsg::Database_UpdateCredit, relay(&BasicInfoUI::RefreshDiamondInfo));
  Listen(modelDispatcher, ModelMsg::Database_UpdateUSD, relay(&BasicInfoUI::RefreshCashInfo));
}

}  // namespace ProjectApp
