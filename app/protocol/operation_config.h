#pragma once

#include "app/protocol/protocol_base.h"

namespace ProjectApp::Protocol {

struct DailyCheckInAward {
  int credit = 0;

  JSON_RECORD(credit)
};

struct ConfDailyCheckIn {
  int days = 0;
  std::vector<DailyCheckInAward> awards;

  JSON_RECORD(days, awards)
};

struct ShareLinks {
  std::string facebook;
  std::string gplus;
  std::string instagram;
  std::string youtube;
  std::string more;
  std::string whatsapp;

  JSON_RECORD(facebook, gplus, instagram, youtube, more, whatsapp)
};

/// The cash-out rules of the player's country.
struct RedeemCash {
  std::string country;
  std::string currency;
  std::string currency_code;
  double diamond_rate = 0;
  double USD_rate = 0;  ///< From the dollar balance to the cash amount shown.
  double min_amount = 0;
  double max_amount = 0;

  JSON_RECORD(country, currency, currency_code, diamond_rate, USD_rate, min_amount, max_amount)
};

struct ConfigInvite {
  int credit = 0;  ///< For each friend invited.
  double USD = 0;
  int invited_credit = 0;  ///< For entering a code.

  JSON_RECORD(credit, USD, invited_credit)
};

struct TaskCenter {
  std::vector<std::string> orders;

  JSON_RECORD(orders)
};

struct ConfClient {
  Nullable<TaskCenter> task_center;
  int interstitial_time_interval = 0;  ///< Handed to the host unless 0.
  JsonValue ad_limit;                  ///< Handed to the host unless null.

  JSON_RECORD(task_center, interstitial_time_interval, ad_limit)
};

struct RaffleReward {
  int number = 0;
  int type = 0;
  int value = 0;
  float probability = 0;

  JSON_RECORD(number, type, value, probability)
};

struct RaffleTicket {
  int price = 0;  ///< Diamonds.
  int tickets = 0;

  JSON_RECORD(price, tickets)
};

struct PayPalTrialConf {
  int ads_cooldown_time = 0;  ///< Seconds between two adverts.
  int ads_daily_limit = 0;
  float ads_cooling_time_threshold = 0;  ///< Hours left below which adverts no longer help.
  float ads_reduce_time = 0;             ///< Hours taken off by an advert.
  int first_redeem_usd = 0;
  int require_friends_count = 0;
  float require_online_time = 0;  ///< Hours.

  JSON_RECORD(ads_cooldown_time, ads_daily_limit, ads_cooling_time_threshold, ads_reduce_time,
              first_redeem_usd, require_friends_count, require_online_time)
};

/// The operation configuration: what the server tunes of the reward features.
struct Conf {
  Nullable<ConfDailyCheckIn> daily_check_in;
  Nullable<ShareLinks> share_links;
  Nullable<RedeemCash> redeem_cash;
  Nullable<ConfigInvite> invite;
  JsonValue ads;  ///< Handed to the host unless null.
  Nullable<ConfClient> client;
  std::vector<RaffleReward> reward;
  std::vector<RaffleTicket> shop;  ///< Indexed by price type.
  int daily_free = 0;              ///< Free raffle tickets a day.
  float sale_rate = 0;             ///< A ticket offer's discount for each purchase counted.
  float sale_max = 0;              ///< The largest discount.
  int ad_cnt = 0;
  int ad_wait_time = 0;  ///< Minutes between two advert tickets.
  Nullable<PayPalTrialConf> paypal_trial;

  JSON_RECORD(daily_check_in, share_links, redeem_cash, invite, ads, client, reward, shop, daily_free,
              sale_rate, sale_max, ad_cnt, ad_wait_time, paypal_trial)
};

}  // namespace ProjectApp::Protocol
