/*
 * Holds the text constants that name the messages on the wire. The message structs in the protocol
 * headers point their kType at them, so the text is written out once and a misspelt constant name
 * fails to compile. As static constexpr members the arrays are implicitly inline, so the header
 * can be included in many places without a separate definition. The prefix gives the direction:
 * C2S from the game to the server, S2C back.
 */
#pragma once

namespace ProjectApp {

/// The "type" of every message between the game and its server, each equal to its own name. Sent first, then
/// received, in the order in which the link registers them.
struct WSNetMsg {
  // The texts must stay distinct, since two messages with equal text could not be told apart by
  // type. They are case-sensitive and part of the agreement with the server, so renaming one here
  // alone breaks that message.
  static constexpr char C2S_reg_login[] = "C2S_reg_login";
  static constexpr char C2S_heartbeat[] = "C2S_heartbeat";
  // Plural, with no S2C counterpart. C2S_get_preference below is a separate message in the
  // singular, and that one does have a reply.
  static constexpr char C2S_preferences[] = "C2S_preferences";
  static constexpr char C2S_adwords[] = "C2S_adwords";
  static constexpr char C2S_ad_event[] = "C2S_ad_event";
  static constexpr char C2S_push[] = "C2S_push";
  static constexpr char C2S_set_personal[] = "C2S_set_personal";
  // Lower-case usd here, but upper-case USD in C2S_credit2USD: the spelling differs from message
  // to message and has to be kept.
  static constexpr char C2S_update_usd[] = "C2S_update_usd";
  static constexpr char C2S_update_credit[] = "C2S_update_credit";
  static constexpr char C2S_invited[] = "C2S_invited";
  static constexpr char C2S_info[] = "C2S_info";
  static constexpr char C2S_invite_wakeup[] = "C2S_invite_wakeup";
  static constexpr char C2S_invite_wakeup_collect[] = "C2S_invite_wakeup_collect";
  static constexpr char C2S_daily_check_in[] = "C2S_daily_check_in";
  static constexpr char C2S_gift_list[] = "C2S_gift_list";
  static constexpr char C2S_credit2USD[] = "C2S_credit2USD";
  static constexpr char C2S_redeem[] = "C2S_redeem";
  static constexpr char C2S_redeem_cash[] = "C2S_redeem_cash";
  static constexpr char C2S_broadcast[] = "C2S_broadcast";
  static constexpr char C2S_ranking_v2[] = "C2S_ranking_v2";
  static constexpr char C2S_common_raffle_history[] = "C2S_common_raffle_history";
  static constexpr char C2S_common_raffle_pool_buy_ticket[] = "C2S_common_raffle_pool_buy_ticket";
  static constexpr char C2S_common_raffle_pool_free_ticket[] = "C2S_common_raffle_pool_free_ticket";
  static constexpr char C2S_get_common_raffle_reward[] = "C2S_get_common_raffle_reward";
  static constexpr char C2S_common_raffle_extra_info[] = "C2S_common_raffle_extra_info";
  // Has no S2C counterpart, although C2S_push has one; a sender cannot wait for a typed answer to
  // it.
  static constexpr char C2S_clear_push[] = "C2S_clear_push";
  static constexpr char C2S_verify_token[] = "C2S_verify_token";
  static constexpr char C2S_get_preference[] = "C2S_get_preference";
  static constexpr char C2S_paypaltrial_reduce_time[] = "C2S_paypaltrial_reduce_time";
  static constexpr char C2S_friends_info[] = "C2S_friends_info";
  static constexpr char C2S_consume_IAP_item[] = "C2S_consume_IAP_item";

  // The replies follow the order of the requests, with S2C_unlogined and S2C_except put in
  // between.
  static constexpr char S2C_reg_login[] = "S2C_reg_login";
  // Has no request of the same name, so it is not the answer to a particular C2S message.
  static constexpr char S2C_unlogined[] = "S2C_unlogined";
  static constexpr char S2C_heartbeat[] = "S2C_heartbeat";
  static constexpr char S2C_push[] = "S2C_push";
  static constexpr char S2C_set_personal[] = "S2C_set_personal";
  static constexpr char S2C_update_usd[] = "S2C_update_usd";
  static constexpr char S2C_update_credit[] = "S2C_update_credit";
  // Like S2C_unlogined, stands without a matching request.
  static constexpr char S2C_except[] = "S2C_except";
  static constexpr char S2C_invited[] = "S2C_invited";
  static constexpr char S2C_info[] = "S2C_info";
  static constexpr char S2C_invite_wakeup[] = "S2C_invite_wakeup";
  static constexpr char S2C_invite_wakeup_collect[] = "S2C_invite_wakeup_collect";
  static constexpr char S2C_daily_check_in[] = "S2C_daily_check_in";
  static constexpr char S2C_gift_list[] = "S2C_gift_list";
  static constexpr char S2C_credit2USD[] = "S2C_credit2USD";
  static constexpr char S2C_redeem[] = "S2C_redeem";
  static constexpr char S2C_redeem_cash[] = "S2C_redeem_cash";
  static constexpr char S2C_broadcast[] = "S2C_broadcast";
  static constexpr char S2C_ranking_v2[] = "S2C_ranking_v2";
  static constexpr char S2C_common_raffle_history[] = "S2C_common_raffle_history";
  static constexpr char S2C_common_raffle_pool_buy_ticket[] = "S2C_common_raffle_pool_buy_ticket";
  static constexpr char S2C_common_raffle_pool_free_ticket[] = "S2C_common_raffle_pool_free_ticket";
  static constexpr char S2C_get_common_raffle_reward[] = "S2C_get_common_raffle_reward";
  static constexpr char S2C_common_raffle_extra_info[] = "S2C_common_raffle_extra_info";
  static constexpr char S2C_verify_token[] = "S2C_verify_token";
  static constexpr char S2C_get_preference[] = "S2C_get_preference";
  static constexpr char S2C_paypaltrial_reduce_time[] = "S2C_paypaltrial_reduce_time";
  static constexpr char S2C_friends_info[] = "S2C_friends_info";
  static constexpr char S2C_consume_IAP_item[] = "S2C_consume_IAP_item";
};

}  // namespace ProjectApp
