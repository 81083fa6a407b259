/*
 * Merges partial info from the server into the one InfoModel and tells listeners what arrived. The
 * login reply and later S2C_info messages take the same path through Merge, each with its raw JSON
 * beside the parsed struct.
 */
#include "app/shell/session/info_ctrl.h"

#include "app/shell/buses.h"
#include "framework/core/module_mgr.h"
#include "framework/net/channel/channel.h"
#include "framework/net/ws_net_dispatcher.h"

namespace ProjectApp {

using namespace Protocol;

void InfoCtrl::OnInit() {
  Instance = this;
  m_model = ModuleMgr::Instance().GetModel<InfoModel>();
}

void InfoCtrl::AddServerListener() {
  ListenToServerFirst<S2C_info>({this, &InfoCtrl::OnInfo});
  ListenToServerFirst<S2C_invited>({this, &InfoCtrl::OnInvited});
}

void InfoCtrl::SendFirebaseTokenToServer() {
  C2S_set_personal request;
  request.data.emplace().firebase_token = Channel::Current().getFirebaseToken();
  request.Send();
}

void InfoCtrl::UpdateInfo(const S2C_reg_login& loginMsg) {
  // Without extra fields an empty struct is merged, which changes nothing but still sends
  // Info_Updated.
  Merge(loginMsg.data->extra_fields.value_or(S2C_info_data{}),
        JsonValue::Parse(loginMsg.GetJson())["data"]["extra_fields"]);
}

void InfoCtrl::OnInfo(const S2C_info& reply) {
  if (reply.err.empty()) Merge(*reply.data, JsonValue::Parse(reply.GetJson())["data"]);
}

void InfoCtrl::OnInvited(const S2C_invited& reply) {
  if (!reply.err.empty()) return;
  m_model->infoData.personal->invited = reply.data->invited;
  SendCtrl(CtrlMsg::Info_Updated);
}

// A part that is absent leaves the held one as it was; a part that is present replaces it whole,
// except `basic`, which is merged field by field.
void InfoCtrl::Merge(const S2C_info_data& info, const JsonValue& sent) {
  S2C_info_data& held = m_model->infoData;
  if (info.invite) {
    held.invite = info.invite;
    SendCtrl(CtrlMsg::Module_InviteCountChange, info.invite->count);
  }
  if (info.invite_wakeup) held.invite_wakeup = info.invite_wakeup;
  if (info.basic) {
    Basic& basic = held.basic ? *held.basic : held.basic.emplace();
    if (info.basic->daily_check_in) basic.daily_check_in = info.basic->daily_check_in;
    // These are plain values, so a missing one looks like a default; only the JSON shows that a 0
    // was really sent.
    if (sent["basic"].Has("USD")) basic.USD = info.basic->USD;
    if (sent["basic"].Has("IDP")) basic.IDP = info.basic->IDP;
    // Announced only on a real change, unlike the invite count and the commission, which are
    // announced whenever they arrive.
    if (sent["basic"].Has("gifts_switch") && basic.gifts_switch != info.basic->gifts_switch) {
      basic.gifts_switch = info.basic->gifts_switch;
      SendCtrl(CtrlMsg::Module_GiftSwitchChange);
    }
  }
  if (info.gifts) held.gifts = info.gifts;
  if (info.redeem_cashes) held.redeem_cashes = info.redeem_cashes;
  if (info.personal) held.personal = info.personal;
  if (info.rank_commision) {
    held.rank_commision = info.rank_commision;
    SendCtrl(CtrlMsg::Module_RankCommissionChange, *info.rank_commision);
  }
  // Comes last, so its listeners see all parts merged.
  SendCtrl(CtrlMsg::Info_Updated);
}

}  // namespace ProjectApp
