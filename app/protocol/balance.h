#pragma once

#include "app/protocol/player_info.h"

namespace ProjectApp::Protocol {

/// The table cell that an amount comes from, by which the server checks it: [table name, row index, field
/// name].
using ConfPos = std::vector<JsonValue>;

struct C2S_update_credit_data {
  int change = 0;
  std::string from;  ///< The entries of `conf_pos` joined with "_".
  Nullable<ConfPos> conf_pos;
  /// The game's number for the request, unique on the device, which the reply carries back.
  std::optional<std::int64_t> request_id;

  JSON_RECORD(change, from, conf_pos, request_id)
};

struct C2S_update_credit : C2SJsonProto<C2S_update_credit_data> {
  static constexpr const char* kType = WSNetMsg::C2S_update_credit;
  C2S_update_credit() : C2SJsonProto(kType) {}
};

struct S2C_update_credit_data {
  int credit = 0;  ///< The balance after the change.
  /// That of the request answered; a balance that the server sends by itself has none.
  std::optional<std::int64_t> request_id;

  JSON_RECORD(credit, request_id)
};

struct S2C_update_credit : S2CJsonProto<S2C_update_credit_data> {
  static constexpr const char* kType = WSNetMsg::S2C_update_credit;
  S2C_update_credit() : S2CJsonProto(kType) {}
};

struct C2S_update_usd_data {
  float change = 0;
  std::string from;  ///< The entries of `conf_pos` joined with "_".
  Nullable<ConfPos> conf_pos;
  Nullable<ConfPos> day_limit_conf_pos;
  Nullable<ConfPos> total_limit_conf_pos;
  /// As in `C2S_update_credit_data`.
  std::optional<std::int64_t> request_id;

  JSON_RECORD(change, from, conf_pos, day_limit_conf_pos, total_limit_conf_pos, request_id)
};

struct C2S_update_usd : C2SJsonProto<C2S_update_usd_data> {
  static constexpr const char* kType = WSNetMsg::C2S_update_usd;
  C2S_update_usd() : C2SJsonProto(kType) {}
};

struct S2C_update_usd_data {
  double usd = 0;  ///< The balance after the change.
  /// As in `S2C_update_credit_data`.
  std::optional<std::int64_t> request_id;

  JSON_RECORD(usd, request_id)
};

struct S2C_update_usd : S2CJsonProto<S2C_update_usd_data> {
  static constexpr const char* kType = WSNetMsg::S2C_update_usd;
  S2C_update_usd() : S2CJsonProto(kType) {}
};

struct C2S_consume_IAP_item_data {
  std::string productId;
  int count = 0;

  JSON_RECORD(productId, count)
};

struct C2S_consume_IAP_item : C2SJsonProto<C2S_consume_IAP_item_data> {
  static constexpr const char* kType = WSNetMsg::C2S_consume_IAP_item;
  C2S_consume_IAP_item() : C2SJsonProto(kType) {}
};

struct S2C_consume_IAP_item_data {
  std::string productId;
  int count = 0;
  int status = 0;

  JSON_RECORD(productId, count, status)
};

struct S2C_consume_IAP_item : S2CJsonProto<S2C_consume_IAP_item_data> {
  static constexpr const char* kType = WSNetMsg::S2C_consume_IAP_item;
  S2C_consume_IAP_item() : S2CJsonProto(kType) {}
};

struct C2S_verify_token_data {
  std::optional<std::string> orderId;
  std::optional<std::string> packageName;
  std::optional<std::string> productId;
  std::optional<std::string> purchaseToken;

  JSON_RECORD(orderId, packageName, productId, purchaseToken)
};

/// Has the server verify a store purchase.
struct C2S_verify_token : C2SJsonProto<C2S_verify_token_data> {
  static constexpr const char* kType = WSNetMsg::C2S_verify_token;
  C2S_verify_token() : C2SJsonProto(kType) {}

  void InitData() { data.emplace(); }
};

struct S2C_verify_token_data {
  int status = 0;
  Nullable<IAP_Item> IAP_item;

  JSON_RECORD(status, IAP_item)
};

struct S2C_verify_token : S2CJsonProto<S2C_verify_token_data> {
  static constexpr const char* kType = WSNetMsg::S2C_verify_token;
  S2C_verify_token() : S2CJsonProto(kType) {}
};

}  // namespace ProjectApp::Protocol
