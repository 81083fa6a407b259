#pragma once

#include "app/protocol/protocol_base.h"

namespace ProjectApp::Protocol {

struct BasicDailyCheckIn {
  int day = 0;        ///< The check-in day reached.
  int next_time = 0;  ///< When the next one opens, in seconds since 1970, or 0 when one is due.

  JSON_RECORD(day, next_time)
};

/// A bought item that has not been consumed yet.
struct IAP_Item {
  std::string platform;
  std::string id;  ///< The product. Those that begin with "iap_" are to be consumed.
  std::string name;
  int count = 0;
  int expire_time = 0;  ///< The item counts while this is not before the server's time.

  JSON_RECORD(platform, id, name, count, expire_time)
};

/// Balances and switches.
struct Basic {
  Nullable<BasicDailyCheckIn> daily_check_in;
  int credit = 0;  ///< Diamonds.
  double USD = 0;
  double IDP = 0;             ///< The chance of an interstitial, 0 to 100.
  bool gifts_switch = false;  ///< Gift and cash-out features are on.
  std::vector<IAP_Item> IAP_items;

  JSON_RECORD(daily_check_in, credit, USD, IDP, gifts_switch, IAP_items)
};

struct Personal {
  std::string mobile;
  int invited = 0;                            ///< The referral state.
  std::optional<std::string> firebase_token;  ///< The push token.
  int redeem_cnt = 0;
  std::string sex;
  std::string nick;
  std::string redeem_email;  ///< Used for the last redeem.
  std::string email;
  std::string icon;  ///< A picture's address.

  JSON_RECORD(mobile, invited, firebase_token, redeem_cnt, sex, nick, redeem_email, email, icon)
};

struct InviteWakeup_summary {
  int count = 0;  ///< Friends invited.
  int credit = 0;
  int total = 0;    ///< Commission received.
  int pending = 0;  ///< Commission still to collect.
  int active = 0;   ///< Friends who are active.

  JSON_RECORD(count, credit, total, pending, active)
};

struct InviteWakeup {
  bool can_wakeup = false;
  Nullable<InviteWakeup_summary> summary;

  JSON_RECORD(can_wakeup, summary)
};

/// What one invited friend has brought in.
struct WakeUpCommission {
  std::string uid;
  std::string nick;
  std::string icon;
  int commission = 0;
  OrderedMap<std::string, int> pending_commission;

  JSON_RECORD(uid, nick, icon, commission, pending_commission)
};

/// One accepted invitation.
struct History {
  double time = 0;  ///< Seconds since 1970.
  std::string uid;

  JSON_RECORD(time, uid)
};

struct InviteTask {
  int id = 0;
  int count = 1;
  int credit = 0;
  int extra_credit = 0;
  std::string status = "invite";

  JSON_RECORD(id, count, credit, extra_credit, status)
};

struct Tasks {
  int reset_time = 0;
  int count = 0;
  std::vector<InviteTask> tasks;

  JSON_RECORD(reset_time, count, tasks)
};

struct Invite {
  std::string code;                  ///< The player's own invitation code.
  int count = 0;                     ///< Friends invited.
  int credit = 0;                    ///< Earned by inviting.
  std::vector<std::string> friends;  ///< User ids.
  std::vector<History> history;
  Nullable<Tasks> tasks;

  JSON_RECORD(code, count, credit, friends, history, tasks)
};

struct PayPalTrialInfo {
  bool is_got = false;   ///< The trial cash-out was taken.
  int last_ad_time = 0;  ///< Seconds since 1970.
  int today_watchad_cnt = 0;
  int valid_online_time = 0;  ///< Seconds.
  int last_beat_time = 0;

  JSON_RECORD(is_got, last_ad_time, today_watchad_cnt, valid_online_time, last_beat_time)
};

/// One gift-card redeem. `Time` is seconds since 1970 on the wire and text for display.
template <class Time>
struct GiftRecord {
  std::string id;
  Time time = {};
  int status = 0;
  std::string country;
  std::string provider;
  std::string type;
  std::string currency;
  double amount = 0;
  int credit = 0;

  JSON_RECORD(id, time, status, country, provider, type, currency, amount, credit)
};
using GiftRecordData = GiftRecord<int>;
using GiftRecordItemData = GiftRecord<std::string>;

/// One cash redeem, with the same two forms.
template <class Time>
struct CashRecord {
  Time time = {};
  int status = 0;
  int diamond = 0;
  double USD = 0;
  double amount = 0;
  std::string country;
  std::string currency;

  JSON_RECORD(time, status, diamond, USD, amount, country, currency)
};
using CashRecordData = CashRecord<int>;
using CashRecordItemData = CashRecord<std::string>;

struct C2S_info_data {
  std::vector<std::string> fields;

  JSON_RECORD(fields)
};

/// Asks for parts of the player info, by the `field_...` names.
struct C2S_info : C2SJsonProto<C2S_info_data> {
  static constexpr const char* kType = WSNetMsg::C2S_info;
  C2S_info() : C2SJsonProto(kType) {}

  static constexpr const char* field_basic = "basic";
  static constexpr const char* field_credits = "credits";
  static constexpr const char* field_msgs = "msgs";
  static constexpr const char* field_gifts = "gifts";
  static constexpr const char* field_personal = "personal";
  static constexpr const char* field_invite = "invite";
  static constexpr const char* field_share_tasks = "share_tasks";
  static constexpr const char* field_invite_wakeup = "invite_wakeup";
  static constexpr const char* field_redeem_cashes = "redeem_cashes";
  static constexpr const char* field_paypal_trial = "paypal_trial";
  static constexpr const char* field_rank_commision = "rank_commision";
};

struct S2C_info_data {
  Nullable<Invite> invite;
  Nullable<InviteWakeup> invite_wakeup;
  Nullable<Basic> basic;
  Nullable<Personal> personal;
  Nullable<PayPalTrialInfo> paypal_trial;
  Nullable<std::vector<GiftRecordData>> gifts;
  Nullable<std::vector<CashRecordData>> redeem_cashes;
  Nullable<std::vector<WakeUpCommission>> rank_commision;

  JSON_RECORD(invite, invite_wakeup, basic, personal, paypal_trial, gifts, redeem_cashes, rank_commision)
};

/// Holds only the parts that were asked for; the others are null.
struct S2C_info : S2CJsonProto<S2C_info_data> {
  static constexpr const char* kType = WSNetMsg::S2C_info;
  S2C_info() : S2CJsonProto(kType) {}
};

struct C2S_set_personal_data {
  std::optional<std::string> nick;
  std::optional<std::string> icon;
  std::optional<std::string> sex;
  std::optional<std::string> mobile;
  std::optional<std::string> email;
  std::optional<std::string> firebase_token;

  JSON_RECORD(nick, icon, sex, mobile, email, firebase_token)
};

struct C2S_set_personal : C2SJsonProto<C2S_set_personal_data> {
  static constexpr const char* kType = WSNetMsg::C2S_set_personal;
  C2S_set_personal() : C2SJsonProto(kType) {}

  void SetData(const Personal& personal) {
    data = C2S_set_personal_data{personal.nick,   personal.icon,  personal.sex,
                                 personal.mobile, personal.email, personal.firebase_token};
  }
};

struct S2C_set_personal : S2CJsonProto<JsonValue> {
  static constexpr const char* kType = WSNetMsg::S2C_set_personal;
  S2C_set_personal() : S2CJsonProto(kType) {}
};

}  // namespace ProjectApp::Protocol
