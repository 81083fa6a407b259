/*
 * Keeps the two balances, their ledger and the tallies of limited actions, all in the database. A
 * change reads the balance, works out the new one, has Book check and record it, and then stores
 * it. These are separate statements, so they rely on the request's transaction to stand or fall
 * together. Changing a balance tells the client nothing; that takes PushBalances or a reply.
 */
#include "server/handlers/wallet.h"

#include <cmath>

namespace Server {
namespace {

constexpr double kCentsPerDollar = 100;

void Book(Request& request, PlayerId player, const char* currency, std::int64_t newBalance,
          std::int64_t change, const std::string& reason) {
  // Only a rise is refused, so a balance that is already above the limit can still be spent down.
  if (newBalance > kMaxBalance && change > 0) throw Refusal("BALANCE IS FULL");
  // A change of zero leaves no line in the ledger.
  if (change == 0) return;
  request.db.Run("INSERT INTO ledger VALUES (?, ?, ?, ?, ?)", player, request.now, currency, change, reason);
}

}  // namespace

std::int64_t ToCents(double dollars) {
  // Rounds because the product can fall just short: 19.99 * 100 comes to slightly less than 1999,
  // and a bare cast would make it 1998.
  const double cents = std::round(dollars * kCentsPerDollar);
  // Written as a negated `<=` so that NaN, which fails every such comparison, is refused too. It
  // must precede the cast, which is undefined for values out of range.
  if (!(std::abs(cents) <= kMaxBalance)) throw Refusal(kBadRequest);
  return static_cast<std::int64_t>(cents);
}

double ToDollars(std::int64_t cents) { return static_cast<double>(cents) / kCentsPerDollar; }

std::int64_t CreditOf(Request& request, PlayerId player) {
  return request.db.Integer("SELECT credit FROM players WHERE id = ?", player);
}

std::int64_t CentsOf(Request& request, PlayerId player) {
  return request.db.Integer("SELECT cents FROM players WHERE id = ?", player);
}

void ChangeCredit(Request& request, PlayerId player, std::int64_t change, const std::string& reason) {
  const std::int64_t balance = CreditOf(request, player) + change;
  // A balance of 50 and a change of -80 give -30, and the refusal comes before anything is
  // written.
  if (balance < 0) throw Refusal("NOT ENOUGH DIAMONDS");
  Book(request, player, "credit", balance, change, reason);
  request.db.Run("UPDATE players SET credit = ? WHERE id = ?", balance, player);
}

void ChangeCents(Request& request, PlayerId player, std::int64_t change, const std::string& reason) {
  const std::int64_t balance = CentsOf(request, player) + change;
  if (balance < 0) throw Refusal("NOT ENOUGH CASH");
  Book(request, player, "cents", balance, change, reason);
  request.db.Run("UPDATE players SET cents = ? WHERE id = ?", balance, player);
}

void PushBalances(Request& request, PlayerId player) {
  // Open screens redraw on "S2C_info" before the game has taken the diamonds out of it, so those go first.
  const std::int64_t credit = CreditOf(request, player);
  request.PushState(player, "credit", "S2C_update_credit", {{"credit", credit}});
  // A kind of its own, so that a newer "credit" push cannot take the place of this message, which
  // also carries the cash.
  request.PushState(player, "balances", "S2C_info",
                    {{"basic", {{"credit", credit}, {"USD", ToDollars(CentsOf(request, player))}}}});
}

std::int64_t Claims::Ever() const {
  return m_request.db.Integer("SELECT count(*) FROM claims WHERE player = ? AND what = ?", m_request.Player(),
                              m_what);
}

// Uses `>=` because day numbers follow the player's time zone: if that moves west, today's number
// can drop by one, and a claim stored under the higher number still counts.
std::int64_t Claims::Today() const {
  return m_request.db.Integer("SELECT count(*) FROM claims WHERE player = ? AND what = ? AND day >= ?",
                              m_request.Player(), m_what, m_request.Today());
}

std::int64_t Claims::Since(std::int64_t time) const {
  // The day, with one to spare for rounding, lets the index skip the older rows.
  const std::int64_t day = m_request.Today() - (m_request.now - time) / kSecondsPerDay - 2;
  // The exact limit is `time`; `day` only narrows the search and must never exclude a matching
  // row. For a time one second ago, no whole day has passed and the search starts two days before
  // today.
  return m_request.db.Integer(
      "SELECT count(*) FROM claims WHERE player = ? AND what = ? AND day >= ? AND time >= ?",
      m_request.Player(), m_what, day, time);
}

std::int64_t Claims::LastTime() const {
  // Over no rows, max() yields null, which has to read as 0: ReduceTrialTime counts on that for
  // the first video.
  return m_request.db.Integer("SELECT max(time) FROM claims WHERE player = ? AND what = ?",
                              m_request.Player(), m_what);
}

// Checks no limit itself, so callers test the tally first. The day is fixed here, in the zone the
// player has now.
void Claims::Add() {
  m_request.db.Run("INSERT INTO claims VALUES (?, ?, ?, ?)", m_request.Player(), m_what, m_request.Today(),
                   m_request.now);
}

}  // namespace Server
