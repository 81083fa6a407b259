/*
 * Tells the network link which message types exist, in one function that goes through the requests
 * and then the replies. The message structs come from the protocol headers, and each is passed as
 * a template argument, so no message object is built here. A message added to the protocol needs a
 * constant in WSNetMsg, a struct whose kType points to it and a line in this function.
 */
#include "app/protocol/ws_net_mgr_register.h"

#include "app/protocol/balance.h"
#include "app/protocol/check_in.h"
#include "app/protocol/device_reports.h"
#include "app/protocol/login.h"
#include "app/protocol/raffle.h"
#include "app/protocol/ranking.h"
#include "app/protocol/redeem.h"
#include "app/protocol/social.h"
#include "framework/net/ws_net_mgr.h"

namespace ProjectApp {

// Works on the one shared link, so it has to run before the game relies on the link knowing its
// messages. The using directive stays inside the function and keeps the protocol's names out of
// the rest of the namespace.
void WSNetMgrRegister::AutoRegisterProtoType() {
  using namespace Protocol;
  Keltrin::WSNetMgr& link = Keltrin::WSNetMgr::Instance();

  // Requests: 31 types. Four of them have no reply type below: C2S_preferences, C2S_adwords,
  // C2S_ad_event and C2S_clear_push.
  link.RegisterC2SProtoType<C2S_reg_login>();
  link.RegisterC2SProtoType<C2S_heartbeat>();
  link.RegisterC2SProtoType<C2S_preferences>();
  link.RegisterC2SProtoType<C2S_adwords>();
  link.RegisterC2SProtoType<C2S_ad_event>();
  link.RegisterC2SProtoType<C2S_push>();
  link.RegisterC2SProtoType<C2S_set_personal>();
  link.RegisterC2SProtoType<C2S_update_usd>();
  link.RegisterC2SProtoType<C2S_update_credit>();
  link.RegisterC2SProtoType<C2S_invited>();
  link.RegisterC2SProtoType<C2S_info>();
  link.RegisterC2SProtoType<C2S_invite_wakeup>();
  link.RegisterC2SProtoType<C2S_invite_wakeup_collect>();
  link.RegisterC2SProtoType<C2S_daily_check_in>();
  link.RegisterC2SProtoType<C2S_gift_list>();
  link.RegisterC2SProtoType<C2S_credit2USD>();
  link.RegisterC2SProtoType<C2S_redeem>();
  link.RegisterC2SProtoType<C2S_redeem_cash>();
  link.RegisterC2SProtoType<C2S_broadcast>();
  link.RegisterC2SProtoType<C2S_ranking_v2>();
  link.RegisterC2SProtoType<C2S_common_raffle_history>();
  link.RegisterC2SProtoType<C2S_common_raffle_pool_buy_ticket>();
  link.RegisterC2SProtoType<C2S_common_raffle_pool_free_ticket>();
  link.RegisterC2SProtoType<C2S_get_common_raffle_reward>();
  link.RegisterC2SProtoType<C2S_common_raffle_extra_info>();
  link.RegisterC2SProtoType<C2S_clear_push>();
  link.RegisterC2SProtoType<C2S_verify_token>();
  link.RegisterC2SProtoType<C2S_get_preference>();
  link.RegisterC2SProtoType<C2S_paypaltrial_reduce_time>();
  link.RegisterC2SProtoType<C2S_friends_info>();
  link.RegisterC2SProtoType<C2S_consume_IAP_item>();

  // Replies and server notices: 29 types. S2C_unlogined and S2C_except have no request above. The
  // 31 requests less the four without a reply, plus these two, make the 29.
  link.RegisterS2CProtoType<S2C_reg_login>();
  link.RegisterS2CProtoType<S2C_unlogined>();
  link.RegisterS2CProtoType<S2C_heartbeat>();
  link.RegisterS2CProtoType<S2C_push>();
  link.RegisterS2CProtoType<S2C_set_personal>();
  link.RegisterS2CProtoType<S2C_update_usd>();
  link.RegisterS2CProtoType<S2C_update_credit>();
  link.RegisterS2CProtoType<S2C_except>();
  link.RegisterS2CProtoType<S2C_invited>();
  link.RegisterS2CProtoType<S2C_info>();
  link.RegisterS2CProtoType<S2C_invite_wakeup>();
  link.RegisterS2CProtoType<S2C_invite_wakeup_collect>();
  link.RegisterS2CProtoType<S2C_daily_check_in>();
  link.RegisterS2CProtoType<S2C_gift_list>();
  link.RegisterS2CProtoType<S2C_credit2USD>();
  link.RegisterS2CProtoType<S2C_redeem>();
  link.RegisterS2CProtoType<S2C_redeem_cash>();
  link.RegisterS2CProtoType<S2C_broadcast>();
  link.RegisterS2CProtoType<S2C_ranking_v2>();
  link.RegisterS2CProtoType<S2C_common_raffle_history>();
  link.RegisterS2CProtoType<S2C_common_raffle_pool_buy_ticket>();
  link.RegisterS2CProtoType<S2C_common_raffle_pool_free_ticket>();
  link.RegisterS2CProtoType<S2C_get_common_raffle_reward>();
  link.RegisterS2CProtoType<S2C_common_raffle_extra_info>();
  link.RegisterS2CProtoType<S2C_verify_token>();
  link.RegisterS2CProtoType<S2C_get_preference>();
  link.RegisterS2CProtoType<S2C_paypaltrial_reduce_time>();
  link.RegisterS2CProtoType<S2C_friends_info>();
  link.RegisterS2CProtoType<S2C_consume_IAP_item>();
}

}  // namespace ProjectApp
