#pragma once

#include "app/protocol/protocol_base.h"

namespace ProjectApp::Protocol {

/// The win rate of each prize.
struct Probability {
  float reward1 = 0;
  float reward2 = 0;
  float reward3 = 0;

  JSON_RECORD(reward1, reward2, reward3)
};

struct C2S_common_raffle_extra_info_data : EmptyRecord {};
/// Sent with null data.
struct C2S_common_raffle_extra_info : C2SJsonProto<C2S_common_raffle_extra_info_data> {
  static constexpr const char* kType = WSNetMsg::C2S_common_raffle_extra_info;
  C2S_common_raffle_extra_info() : C2SJsonProto(kType) {}
};

struct S2C_common_raffle_extra_info_data {
  int ticket = 0;                ///< The player's tickets in this draw.
  int rank = 0;                  ///< The player's prize rank in the last draw, or 0.
  double progress = 0;           ///< The fill of the prize pool, 0 to 1.
  int is_free = 0;               ///< 1 while a free ticket waits.
  std::int64_t reveal_time = 0;  ///< Seconds since 1970, or 0 when no draw is running.
  std::int64_t now = 0;
  int last_reward = 0;  ///< 1 while the last draw's prize waits.
  int credit = 0;
  int USDs = 0;
  int reward_type = 0;  ///< 2: the prize is `credit`. Otherwise it is `USDs`.
  Nullable<Probability> probability;
  int last_ad_buy_time = 0;  ///< Seconds since 1970.
  int ad_lefts = 0;
  int cur_buy_cnt0 = 0;  ///< Purchases counted towards the discount of each offer.
  int cur_buy_cnt1 = 0;
  int cur_buy_cnt2 = 0;

  JSON_RECORD(ticket, rank, progress, is_free, reveal_time, now, last_reward, credit, USDs, reward_type,
              probability, last_ad_buy_time, ad_lefts, cur_buy_cnt0, cur_buy_cnt1, cur_buy_cnt2)
};

struct S2C_common_raffle_extra_info : S2CJsonProto<S2C_common_raffle_extra_info_data> {
  static constexpr const char* kType = WSNetMsg::S2C_common_raffle_extra_info;
  S2C_common_raffle_extra_info() : S2CJsonProto(kType) {}
};

/// A past draw and its winner.
struct HistoryInfo {
  int NO = 0;  ///< The draw's number.
  std::string name;
  std::string icon;
  std::string country;
  int revealed_time = 0;  ///< Seconds since 1970.
  int ticket = 0;
  int price = 0;  ///< Shown as the winning number.

  JSON_RECORD(NO, name, icon, country, revealed_time, ticket, price)
};

struct C2S_common_raffle_history_data : EmptyRecord {};
struct C2S_common_raffle_history : C2SJsonProto<C2S_common_raffle_history_data> {
  static constexpr const char* kType = WSNetMsg::C2S_common_raffle_history;
  C2S_common_raffle_history() : C2SJsonProto(kType) {}
};

struct S2C_common_raffle_history_data {
  std::vector<HistoryInfo> history;

  JSON_RECORD(history)
};

struct S2C_common_raffle_history : S2CJsonProto<S2C_common_raffle_history_data> {
  static constexpr const char* kType = WSNetMsg::S2C_common_raffle_history;
  S2C_common_raffle_history() : S2CJsonProto(kType) {}
};

struct C2S_common_raffle_pool_buy_ticket_data {
  int price_type = 0;  ///< An index into `Conf::shop`.

  JSON_RECORD(price_type)
};

struct C2S_common_raffle_pool_buy_ticket : C2SJsonProto<C2S_common_raffle_pool_buy_ticket_data> {
  static constexpr const char* kType = WSNetMsg::C2S_common_raffle_pool_buy_ticket;
  C2S_common_raffle_pool_buy_ticket() : C2SJsonProto(kType) {}
};

struct S2C_common_raffle_pool_buy_ticket_data : EmptyRecord {};
struct S2C_common_raffle_pool_buy_ticket : S2CJsonProto<S2C_common_raffle_pool_buy_ticket_data> {
  static constexpr const char* kType = WSNetMsg::S2C_common_raffle_pool_buy_ticket;
  S2C_common_raffle_pool_buy_ticket() : S2CJsonProto(kType) {}
};

struct C2S_common_raffle_pool_free_ticket_data {
  bool ad = false;  ///< Earned with an advert, as against the daily one.

  JSON_RECORD(ad)
};

struct C2S_common_raffle_pool_free_ticket : C2SJsonProto<C2S_common_raffle_pool_free_ticket_data> {
  static constexpr const char* kType = WSNetMsg::C2S_common_raffle_pool_free_ticket;
  C2S_common_raffle_pool_free_ticket() : C2SJsonProto(kType) {}
};

struct S2C_common_raffle_pool_free_ticket_data : EmptyRecord {};
struct S2C_common_raffle_pool_free_ticket : S2CJsonProto<S2C_common_raffle_pool_free_ticket_data> {
  static constexpr const char* kType = WSNetMsg::S2C_common_raffle_pool_free_ticket;
  S2C_common_raffle_pool_free_ticket() : S2CJsonProto(kType) {}
};

struct C2S_get_common_raffle_reward_data : EmptyRecord {};
struct C2S_get_common_raffle_reward : C2SJsonProto<C2S_get_common_raffle_reward_data> {
  static constexpr const char* kType = WSNetMsg::C2S_get_common_raffle_reward;
  C2S_get_common_raffle_reward() : C2SJsonProto(kType) {}
};

struct S2C_get_common_raffle_reward_data : EmptyRecord {};
struct S2C_get_common_raffle_reward : S2CJsonProto<S2C_get_common_raffle_reward_data> {
  static constexpr const char* kType = WSNetMsg::S2C_get_common_raffle_reward;
  S2C_get_common_raffle_reward() : S2CJsonProto(kType) {}
};

}  // namespace ProjectApp::Protocol
