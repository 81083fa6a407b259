/*
 * Turns events from the host platform and changes of the coin balance into player data, task
 * progress and statistics. A sign-in or a verified phone number updates the shared personal
 * record, sends that record to the server and then announces the end on the control bus. Rewarded
 * videos and successful shares add one to their tasks. A second controller watches the stored coin
 * balance and reports when it falls.
 */
#include "app/shell/channel/channel_ctrls.h"

#include "app/features/tasks/task_achievement_global.h"
#include "app/shell/buses.h"
#include "app/shell/channel/fb_statistic.h"
#include "app/shell/common/common_global.h"
#include "app/shell/preferences/preferences_msg.h"
#include "app/shell/util/mapper_util.h"
#include "framework/net/channel/firebase_user_info.h"
#include "framework/net/log_mask.h"
#include "framework/util/log_util.h"
#include "framework/util/serialize_util.h"

namespace ProjectApp {

void ChannelMsg_CommonCtrl::AddListener() {
  ChannelDispatcher& host = ChannelDispatcher::Instance();
  // Listens to the parsed message that ChannelMgr sends out after it has read the host's JSON. The
  // other three take the host's raw messages directly.
  Listen(host, ChannelMsg::OnLoginBindToken, {this, &ChannelMsg_CommonCtrl::LoginBindToken});
  Listen(host, ChannelRawMsg::OnAccountKitMobile, {this, &ChannelMsg_CommonCtrl::BindMobile});
  Listen(host, ChannelRawMsg::OnVideoAdRewarded, {this, &ChannelMsg_CommonCtrl::PlayVedio});
  Listen(host, ChannelRawMsg::ShareSuccess, {this, &ChannelMsg_CommonCtrl::OnShareSuccess});
}

void ChannelMsg_CommonCtrl::LoginBindToken(const Payload& info) {
  FirebaseUserInfo account = info.As<FirebaseUserInfo>();
  // Logged before the success check, so a failed sign-in leaves a trace too; the secrets are
  // masked first.
  LogUtil::Log("[ChannelMsg_CommonCtrl]LoginBindToken: " + MaskSecrets(SerializeUtil::ToJson(account)));
  if (!account.isSuccess) return;
  Protocol::Personal& personal = Global().UserPersonal();
  // The stored number wins over the account's. It has to be copied before the mapping, which lays
  // the account over the record and would otherwise replace it.
  account.mobile = personal.mobile;
  // Laid over the record rather than replacing it: the account carries no "invited", "redeem_cnt" or
  // "redeem_email", and blanking them would offer a referral code again until the server next sends them.
  personal = MapperUtil::MappingObject(account, personal);
  // The record is updated first because the request is filled from it, not from the account.
  RequsetC2S_set_personal();
  SendCtrl(CtrlMsg::BindLoginTokenFinish);
}

void ChannelMsg_CommonCtrl::BindMobile(const Payload& mobile) {
  // The emptiness test has to come first, as an empty payload holds no string to take out. A
  // missing or empty number leaves the stored one alone.
  if (mobile.IsEmpty() || mobile.As<std::string>().empty()) return;
  Global().UserPersonal().mobile = mobile.As<std::string>();
  RequsetC2S_set_personal();
  SendCtrl(CtrlMsg::BindMobileFinish);
}

void ChannelMsg_CommonCtrl::RequsetC2S_set_personal() {
  Protocol::C2S_set_personal request;
  request.SetData(Global().UserPersonal());
  request.Send();
}

void ChannelMsg_CommonCtrl::PlayVedio() {
  TaskAchievementGlobal::Instance().SaveTaskOffset(TaskKey::kWatchVideos, 1);
}

void ChannelMsg_CommonCtrl::OnShareSuccess(const Payload& isSuccess) {
  // The share task counts shares that went out; one the host reports as failed earns nothing.
  if (isSuccess.As<bool>()) TaskAchievementGlobal::Instance().SaveTaskOffset(TaskKey::kShare, 1);
}

void StatisticCtrl::AddListener() {
  Listen(PreferencesDispatcher<double>::Instance(), PreferencesMsg::coin,
         {this, &StatisticCtrl::OnCoinChange});
}

void StatisticCtrl::OnCoinChange(const ChangeValue<double>& change) {
  const double difference = change.newValue - change.oldValue;
  // A fall from 500 to 380 gives -120 and is reported; a rise or an unchanged balance is not.
  if (difference < 0) FBStatisticUtil::SpendCreditsEvent(FBMoneyType::Coin, "Coin_Null", difference);
}

}  // namespace ProjectApp
