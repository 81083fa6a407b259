/*
 * Defines the messages for cashing out: listing gift cards, redeeming one, redeeming a sum of
 * cash, converting diamonds and shortening the PayPal trial's wait. Every request here has a reply
 * of the same name under the S2C prefix, and both take their type text from WSNetMsg. A message is
 * a thin shell around a separate data record, which the base receives as its template argument.
 */
#pragma once

#include "app/protocol/protocol_base.h"

namespace ProjectApp::Protocol {

/// One gift card on offer.
struct Gifts {
  int id = 0;
  std::string currency;
  std::string type;
  int credit = 0;     ///< The price.
  double amount = 0;  ///< The face value.
  int expire = 0;

  JSON_RECORD(id, currency, type, credit, amount, expire)
};

// One provider with its gifts. A reply is therefore grouped, and a card is reached through two
// levels, as in gift_list[0].gifts[2].
struct DiamondTypeCardData {
  std::string provider;
  std::vector<Gifts> gifts;

  JSON_RECORD(provider, gifts)
};

struct C2S_gift_list_data {
  std::string country;

  JSON_RECORD(country)
};

struct C2S_gift_list : C2SJsonProto<C2S_gift_list_data> {
  static constexpr const char* kType = WSNetMsg::C2S_gift_list;
  C2S_gift_list() : C2SJsonProto(kType) {}
};

struct S2C_gift_list_data {
  std::vector<DiamondTypeCardData> gift_list;

  JSON_RECORD(gift_list)
};

struct S2C_gift_list : S2CJsonProto<S2C_gift_list_data> {
  static constexpr const char* kType = WSNetMsg::S2C_gift_list;
  S2C_gift_list() : S2CJsonProto(kType) {}
};

struct C2S_redeem_data {
  int id = 0;
  std::string redeem_email;
  std::string mobile;

  JSON_RECORD(id, redeem_email, mobile)
};

/// Redeems a gift card.
struct C2S_redeem : C2SJsonProto<C2S_redeem_data> {
  static constexpr const char* kType = WSNetMsg::C2S_redeem;
  C2S_redeem() : C2SJsonProto(kType) {}
};

// Has no fields: the reply carries no status, so its type is all that a receiver can read from it.
struct S2C_redeem_data : EmptyRecord {};
struct S2C_redeem : S2CJsonProto<S2C_redeem_data> {
  static constexpr const char* kType = WSNetMsg::S2C_redeem;
  S2C_redeem() : S2CJsonProto(kType) {}
};

// Names a sum where C2S_redeem_data names an id, so this request does not refer to an entry of the
// gift list.
struct C2S_redeem_cash_data {
  double amount = 0;
  std::string redeem_email;
  std::string mobile;
  bool USD = false;
  std::string country;
  bool paypal_trial = false;

  JSON_RECORD(amount, redeem_email, mobile, USD, country, paypal_trial)
};

struct C2S_redeem_cash : C2SJsonProto<C2S_redeem_cash_data> {
  static constexpr const char* kType = WSNetMsg::C2S_redeem_cash;
  C2S_redeem_cash() : C2SJsonProto(kType) {}
};

struct S2C_redeem_cash_data : EmptyRecord {};
struct S2C_redeem_cash : S2CJsonProto<S2C_redeem_cash_data> {
  static constexpr const char* kType = WSNetMsg::S2C_redeem_cash;
  S2C_redeem_cash() : S2CJsonProto(kType) {}
};

struct C2S_credit2USD_data {
  int credit = 0;  ///< Diamonds to convert.

  JSON_RECORD(credit)
};

struct C2S_credit2USD : C2SJsonProto<C2S_credit2USD_data> {
  static constexpr const char* kType = WSNetMsg::C2S_credit2USD;
  C2S_credit2USD() : C2SJsonProto(kType) {}
};

// The request counts whole diamonds in an int, while the cash that comes back is a double and can
// hold a fraction.
struct S2C_credit2USD_data {
  double USD = 0;  ///< Cash received.

  JSON_RECORD(USD)
};

struct S2C_credit2USD : S2CJsonProto<S2C_credit2USD_data> {
  static constexpr const char* kType = WSNetMsg::S2C_credit2USD;
  S2C_credit2USD() : S2CJsonProto(kType) {}
};

struct C2S_paypaltrial_reduce_time_data : EmptyRecord {};
/// Takes an advert's worth off the PayPal trial's wait.
struct C2S_paypaltrial_reduce_time : C2SJsonProto<C2S_paypaltrial_reduce_time_data> {
  static constexpr const char* kType = WSNetMsg::C2S_paypaltrial_reduce_time;
  // Puts an empty record into data at once, so the request can be sent as constructed. The other
  // requests in this header leave data to whoever sends them.
  C2S_paypaltrial_reduce_time() : C2SJsonProto(kType) { data.emplace(); }
};

struct S2C_paypaltrial_reduce_time_data {
  int status = 0;  ///< 0 when the time was reduced.

  JSON_RECORD(status)
};

struct S2C_paypaltrial_reduce_time : S2CJsonProto<S2C_paypaltrial_reduce_time_data> {
  static constexpr const char* kType = WSNetMsg::S2C_paypaltrial_reduce_time;
  S2C_paypaltrial_reduce_time() : S2CJsonProto(kType) {}
};

}  // namespace ProjectApp::Protocol
