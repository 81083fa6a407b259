#include "app/game/top_bar/basic_info_ui.h"

#include "app/features/redeem/redeem_type.h"
#include "app/shell/channel/channel_mgr.h"
#include "app/shell/common/common_const.h"
#include "app/shell/common/common_global.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/core/date_time_mgr.h"

namespace ProjectApp {

void BasicInfoUI::AddListener() {
  Listen(CtrlDispatcher::Instance(), CtrlMsg::EnableBasicInfo, {this, &BasicInfoUI::RefreshBasicInfo});
  Listen(CtrlDispatcher::Instance(), CtrlMsg::Info_Updated, {this, &BasicInfoUI::RefreshBasicInfo});
  const auto refreshUnlessFlying = [this] {
    if (!CommonConst::RewardAniStatus()) RefreshCounters();
  };
  Listen(PreferencesDispatcher<double>::Instance(), PreferencesMsg::coin, {this, refreshUnlessFlying});
  Listen(modelDispatcher, ModelMsg::Database_UpdateCredit, {this, refreshUnlessFlying});
  Listen(modelDispatcher, ModelMsg::Database_UpdateUSD, {this, refreshUnlessFlying});
}

void BasicInfoUI::OnOpen(const Payload&) {
  const auto& bar = ui->com_Info;
  bar->btn_diamond->onClick.Set([] {
    SendUI(Global().GiftSwitch() ? UICtrlMsg::C_OpenRedeemUI : UICtrlMsg::C_OpenInviteUI);
    ChannelMgr::Instance().SendStatisticEvent("basicInfo_diamond_btn_click");
  });
  bar->btn_coin->onClick.Set([] {
    SendCtrl(CtrlMsg::OpenSpin);
    ChannelMgr::Instance().SendStatisticEvent("basicInfo_coin_btn_click");
  });
  bar->btn_cash->onClick.Set([] {
    SendUI(UICtrlMsg::C_OpenRedeemUI);
    ChannelMgr::Instance().SendStatisticEvent("sbasicInfo_cash_btn_click");
  });
  bar->btn_redeemTitle->onClick.Set({this, &BasicInfoUI::OnRedeemTitleClick});
  RefreshCounters();
  RefreshBasicInfo();
}

void BasicInfoUI::RefreshBasicInfo() {
  // At a quit or a restart the models go before the screens do.
  if (!Global().infoModel) return;
  const auto& bar = ui->com_Info;
  bar->cont_uiStatus->SetSelectedIndex(Global().GiftSwitchInt());
  if (!CommonConst::RewardAniStatus()) RefreshCounters();
  SendCtrl(CtrlMsg::SetRewardConst,
           RewardDefaultConst{bar->img_coins->LocalToRoot(), bar->text_coin, bar->img_diamonds->LocalToRoot(),
                              bar->text_diamond, bar->text_symol->LocalToRoot(), bar->text_cash});
}

void BasicInfoUI::RefreshCounters() {
  const auto& bar = ui->com_Info;
  bar->text_coin->SetText(Global().CoinsString());
  bar->text_diamond->SetText(Global().DiamondsString());
  bar->text_cash->SetText(Global().CashString());
  bar->text_symol->SetText(Global().Symol());
  SetRedeemTitleStatus();
}

void BasicInfoUI::SetRedeemTitleStatus() {
  constexpr int kQuietSeconds = 12 * 3600;
  const bool isDue =
      DateTimeMgr::Instance().GetServerCurrTimestamp() - kQuietSeconds >= Prefs().LastRedeemTitleTime();
  if (Global().GiftSwitch() && isDue)
    ui->com_Info->cont_redeemTitle->SetSelectedIndex(Global().CanRedeemCash() ? 1 : 0);
}

void BasicInfoUI::OnRedeemTitleClick() {
  if (!Global().GiftSwitch()) return;
  SendUI(UICtrlMsg::C_OpenRedeemUI, RedeemType::cash);
  ui->com_Info->cont_redeemTitle->SetSelectedIndex(0);
  Prefs().SetLastRedeemTitleTime(DateTimeMgr::Instance().GetServerCurrTimestamp());
}

}  // namespace ProjectApp
