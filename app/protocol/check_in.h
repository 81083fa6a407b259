/*
 * Carries the daily check-in exchange: a request without members, answered by the credit granted
 * and the check-in state, in the same record that `Basic` holds.
 */
#pragma once

#include "app/protocol/player_info.h"

namespace ProjectApp::Protocol {

struct C2S_daily_check_in_data : EmptyRecord {};
struct C2S_daily_check_in : C2SJsonProto<C2S_daily_check_in_data> {
  static constexpr const char* kType = WSNetMsg::C2S_daily_check_in;
  C2S_daily_check_in() : C2SJsonProto(kType) {}
};

struct S2C_daily_check_in_data {
  int credit = 0;  ///< Granted.
  // Null when the reply leaves it out, and reaching into it then throws.
  Nullable<BasicDailyCheckIn> daily_check_in;

  JSON_RECORD(credit, daily_check_in)
};

struct S2C_daily_check_in : S2CJsonProto<S2C_daily_check_in_data> {
  static constexpr const char* kType = WSNetMsg::S2C_daily_check_in;
  S2C_daily_check_in() : S2CJsonProto(kType) {}
};

}  // namespace ProjectApp::Protocol
