/*
 * Defines the messages that link players to one another: entering a referral code, the invite
 * wakeup and its collection, looking up friends and broadcasting a marquee line. Requests and
 * replies come in pairs under the same name, told apart by the C2S and S2C prefixes. Where an
 * exchange has nothing to say beyond its type, its record is empty.
 */
#pragma once

#include "app/protocol/protocol_base.h"

namespace ProjectApp::Protocol {

struct C2S_invited_data {
  std::string code;

  JSON_RECORD(code)
};

/// Enters a referral code.
struct C2S_invited : C2SJsonProto<C2S_invited_data> {
  static constexpr const char* kType = WSNetMsg::C2S_invited;
  C2S_invited() : C2SJsonProto(kType) {}
};

struct S2C_invited_data {
  int invited = 0;  ///< The new referral state.
  int credit = 0;   ///< Granted.

  JSON_RECORD(invited, credit)
};

struct S2C_invited : S2CJsonProto<S2C_invited_data> {
  static constexpr const char* kType = WSNetMsg::S2C_invited;
  S2C_invited() : S2CJsonProto(kType) {}
};

// Neither the wakeup nor the collect exchange has fields in either direction, so the type text is
// the one thing that tells these four messages apart.
struct C2S_invite_wakeup_data : EmptyRecord {};
struct C2S_invite_wakeup : C2SJsonProto<C2S_invite_wakeup_data> {
  static constexpr const char* kType = WSNetMsg::C2S_invite_wakeup;
  C2S_invite_wakeup() : C2SJsonProto(kType) {}
};

struct S2C_invite_wakeup_data : EmptyRecord {};
struct S2C_invite_wakeup : S2CJsonProto<S2C_invite_wakeup_data> {
  static constexpr const char* kType = WSNetMsg::S2C_invite_wakeup;
  S2C_invite_wakeup() : S2CJsonProto(kType) {}
};

struct C2S_invite_wakeup_collect_data : EmptyRecord {};
struct C2S_invite_wakeup_collect : C2SJsonProto<C2S_invite_wakeup_collect_data> {
  static constexpr const char* kType = WSNetMsg::C2S_invite_wakeup_collect;
  C2S_invite_wakeup_collect() : C2SJsonProto(kType) {}
};

struct S2C_invite_wakeup_collect_data : EmptyRecord {};
struct S2C_invite_wakeup_collect : S2CJsonProto<S2C_invite_wakeup_collect_data> {
  static constexpr const char* kType = WSNetMsg::S2C_invite_wakeup_collect;
  S2C_invite_wakeup_collect() : S2CJsonProto(kType) {}
};

struct FriendInfo {
  std::string uid;
  int valid_online_time = 0;  ///< Seconds played.
  std::string icon;
  std::string nick;

  JSON_RECORD(uid, valid_online_time, icon, nick)
};

// Takes a list, so one request can ask for several friends. The rows in the reply carry their own
// uid, which lets a reader match them without relying on their order.
struct C2S_friends_info_data {
  std::vector<std::string> uids;

  JSON_RECORD(uids)
};

struct C2S_friends_info : C2SJsonProto<C2S_friends_info_data> {
  static constexpr const char* kType = WSNetMsg::C2S_friends_info;
  C2S_friends_info() : C2SJsonProto(kType) {}
};

struct S2C_friends_info_data {
  // A text here, unlike the integer status in the reply to C2S_paypaltrial_reduce_time.
  std::string status;
  std::vector<FriendInfo> result;

  JSON_RECORD(status, result)
};

struct S2C_friends_info : S2CJsonProto<S2C_friends_info_data> {
  static constexpr const char* kType = WSNetMsg::S2C_friends_info;
  S2C_friends_info() : S2CJsonProto(kType) {}
};

struct BroadcastMsg {
  std::string def;  ///< The text that is shown.
  // FR and BR may be without a value, which is different from holding an empty text. The plain
  // string def has no such state and is at least empty.
  std::optional<std::string> FR;
  std::optional<std::string> BR;

  JSON_RECORD(def, FR, BR)
};

struct C2S_broadcast_data {
  Nullable<BroadcastMsg> msg;

  JSON_RECORD(msg)
};

/// A line for every player's marquee.
struct C2S_broadcast : C2SJsonProto<C2S_broadcast_data> {
  static constexpr const char* kType = WSNetMsg::C2S_broadcast;
  C2S_broadcast() : C2SJsonProto(kType) {}
};

// Brings back the same BroadcastMsg record that the request carries, with pri and pg added. The
// message is nullable, so a reader has to check msg before it takes def.
struct S2C_broadcast_data {
  int pri = 0;  ///< Orders the marquee's queue.
  Nullable<BroadcastMsg> msg;
  std::string pg;

  JSON_RECORD(pri, msg, pg)
};

struct S2C_broadcast : S2CJsonProto<S2C_broadcast_data> {
  static constexpr const char* kType = WSNetMsg::S2C_broadcast;
  S2C_broadcast() : S2CJsonProto(kType) {}
};

}  // namespace ProjectApp::Protocol
