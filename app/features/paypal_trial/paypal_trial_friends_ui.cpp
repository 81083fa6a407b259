/*
 * Shows the invited friends in a virtual list, whose rows are reused. The screen takes the friends
 * from the trial model, and the list calls `RenderFriendListItem` to fill a row. A row puts in
 * defaults first and then starts the picture download.
 */
#include "app/features/paypal_trial/paypal_trial_friends_ui.h"

#include "app/shell/common/common_global.h"
#include "app/shell/util/download_util.h"
#include "framework/core/module_mgr.h"

namespace ProjectApp {

void PayPalTrialFriendItemGCtrl::OnFreshView() {
  ui->text_userName->SetText(mData.userName);
  // Rows are reused, so nothing of the last friend may stay, nor a picture that arrives late.
  ui->cont_invit->SetSelectedIndex(UI::CS610_paypalTrial::com_friendItem::Invit_inviting);
  ui->gld_usericon->SetUrl(Global().GetDefaultHead());
  if (mData.headUrl.empty()) return;
  // The address is copied into the callback, because `mData` may describe another friend by the
  // time the picture comes.
  const auto show = [this, url = mData.headUrl](const std::shared_ptr<const Sprite>& head) {
    OnDownloadImage(url, head);
  };
  DownloadUtil::Instance().DownloadImage(mData.headUrl, {this, show}, false);
}

void PayPalTrialFriendItemGCtrl::OnDownloadImage(const std::string& url,
                                                 const std::shared_ptr<const Sprite>& head) {
  if (ui && url == mData.headUrl) ui->gld_usericon->SetSprite(head);
}

void PayPalTrialFriendItemGCtrl::OnInvitingClick() {
  Global().ShowTips("Wake Up Success");
  ui->cont_invit->SetSelectedIndex(UI::CS610_paypalTrial::com_friendItem::Invit_invited);
}

void PayPalTrialFriendsUI::SetUIInfo(UIInfo& info) {
  DescribePopup(info, UILayerType::Normal);
  info.isNeedUIAnimation = true;
}

void PayPalTrialFriendsUI::OnBind() {
  m_trial = ModuleMgr::Instance().GetModel<PayPalTrialModel>();
  ui->btn_close->onClick.Set({this, &PayPalTrialFriendsUI::CtrlCloseUI});
}

void PayPalTrialFriendsUI::OnOpen(const Payload&) {
  ui->list_friends->SetVirtual();
  // The renderer is in place before `RefreshDisplay` sets a count, since the count makes the list
  // ask for rows.
  ui->list_friends->itemRenderer = {this, &PayPalTrialFriendsUI::RenderFriendListItem};
  RefreshDisplay();
}

void PayPalTrialFriendsUI::RefreshDisplay() {
  // With no reply yet the list is left alone, while a reply without friends sets the count to 0.
  if (m_trial->FriendInfos) ui->list_friends->SetItemCount(static_cast<int>(m_trial->FriendInfos->size()));
}

void PayPalTrialFriendsUI::RenderFriendListItem(int index, Gui::Component& item) {
  // The friends may have been replaced by a shorter list since the count was set, so the index is
  // checked again.
  if (index < m_trial->CurrentFriendsCount()) m_friendItems[item].SetData((*m_trial->FriendInfos)[index]);
}

}  // namespace ProjectApp
