#pragma once

#include <limits>

#include "server/handlers/request.h"

namespace Server {

/// The client keeps diamonds in 32 bits.
constexpr std::int64_t kMaxBalance = std::numeric_limits<std::int32_t>::max();

/// Refuses an amount that no balance could hold.
std::int64_t ToCents(double dollars);
double ToDollars(std::int64_t cents);

std::int64_t CreditOf(Request& request, PlayerId player);
std::int64_t CentsOf(Request& request, PlayerId player);

/// The only two ways in which a balance changes; each writes its ledger line. They refuse a change that
/// would take the balance below zero or past `kMaxBalance`.
void ChangeCredit(Request& request, PlayerId player, std::int64_t change, const std::string& reason);
void ChangeCents(Request& request, PlayerId player, std::int64_t change, const std::string& reason);

/// Tells a player both balances after a change whose reply does not carry them.
void PushBalances(Request& request, PlayerId player);

/// A tally of something that the sender may have only so often, kept under a name.
class Claims {
 public:
  Claims(Request& request, std::string what) : m_request(request), m_what(std::move(what)) {}

  std::int64_t Ever() const;
  std::int64_t Today() const;
  /// Those at this time or later.
  std::int64_t Since(std::int64_t time) const;
  /// 0 when there is none.
  std::int64_t LastTime() const;
  void Add();

 private:
  Request& m_request;
  std::string m_what;
};

}  // namespace Server
