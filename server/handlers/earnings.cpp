#include <algorithm>

#include "server/handlers/handlers.h"
#include "server/handlers/wallet.h"
#include "server/store/schema.h"

namespace Server {
namespace {

constexpr const char* kNotAReward = "NO SUCH REWARD";
constexpr int kAchievementType = 2;
/// Full lines of catches allowed beyond the pace of play: those of a cast during which the link went down
/// reach the server at the next login, together with those of the casts after it.
constexpr std::int64_t kKeptLines = 1;

/// The number in the tuning tables that a client names as [table, row, field].
struct Cell {
  Cell(const Request& request, const Input& position) {
    const std::vector<Input> items = position.List();
    if (items.size() != 3) throw Refusal(kNotAReward);
    table = items[0].Text();
    row = items[1].Integer();
    field = items[2].Text();

    const auto rows = request.game.tables.find(table);
    if (rows == request.game.tables.end() || row < 0 || row >= std::ssize(*rows)) throw Refusal(kNotAReward);
    record = rows->at(row);
    if (!record.contains(field) || !record[field].is_number()) throw Refusal(kNotAReward);
    value = record[field];
  }

  bool Is(std::string_view tableName, std::string_view fieldName) const {
    return table == tableName && field == fieldName;
  }

  std::string Name() const { return table + "_" + std::to_string(row) + "_" + field; }

  std::string table;
  int row = 0;
  std::string field;
  Json record;
  double value = 0;
};

/// An achievement pays once, a daily task once a day. The game begins its day of tasks when it starts, not
/// at midnight, so that is the day which counts here too.
void ClaimTask(Request& request, const Cell& tier) {
  std::string what = "task/" + tier.record.at("id").dump();
  if (tier.record.at("type") != kAchievementType) {
    what += "/" + std::to_string(
                      request.db.Integer("SELECT start_day FROM players WHERE id = ?", request.Player()));
  }
  Claims claims(request, what);
  if (claims.Ever() > 0) throw Refusal("ALREADY CLAIMED");
  claims.Add();
}

/// An upgrade level in the save record; anything else there counts as the first.
std::int64_t SavedLevel(const Json& preferences, const char* key) {
  const auto level = preferences.find(key);
  return level != preferences.end() && level->is_number_integer() ? level->get<std::int64_t>() : 1;
}

/// A fish pays only if the saved line reaches its home place, and only as often as casts at the saved line
/// strength could land it.
void ClaimCatch(Request& request, const Cell& fish) {
  const PlayLimits& limits = request.game.limits;
  const Json preferences = PreferencesOf(request);
  if (limits.LineLength(SavedLevel(preferences, "lv_Length")) < limits.HomeDepth(fish.row)) {
    throw Refusal("OUT OF REACH");
  }
  const std::int64_t line = limits.LineCapacity(SavedLevel(preferences, "lv_strength"));
  Claims catches(request, "catch");
  if (catches.Since(request.now - kSecondsPerMinute + 1) >= line * (limits.castsPerMinute + kKeptLines) ||
      catches.Since(request.now - limits.energyWindow + 1) >=
          line * (limits.castsPerEnergyWindow + kKeptLines)) {
    throw Refusal("TOO MANY CATCHES");
  }
  catches.Add();
}

void EarnCredit(Request& request, int amount) {
  const Cell cell(request, request.input["conf_pos"]);
  if (amount > cell.value) throw Refusal(kNotAReward);
  if (cell.Is("Fish", "diamonds")) {
    ClaimCatch(request, cell);
    AccrueCommission(request, amount);
  } else if (cell.Is("CheckIn", "reward")) {
    ClaimCheckInReward(request, cell.row);
  } else if (cell.Is("Task", "reward")) {
    ClaimTask(request, cell);
  } else {
    throw Refusal(kNotAReward);
  }
  ChangeCredit(request, request.Player(), amount, cell.Name());
}

std::int64_t CentsEarnedSince(Request& request, std::int64_t time) {
  return request.db.Integer(
      "SELECT sum(change) FROM ledger WHERE player = ? AND currency = 'cents' AND time >= ? AND reason = "
      "'card'",
      request.Player(), time);
}

/// The cap on all that cards may pay grows with the login days. The server picks its row, not the client.
std::int64_t TotalCentsLimit(Request& request) {
  const Json& caps = request.game.tables.at("rewardsMax");
  const std::int64_t days =
      request.db.Integer("SELECT login_days FROM players WHERE id = ?", request.Player());
  return ToCents(caps.at(std::min<std::size_t>(days, caps.size()) - 1).at("allCashRewardsMax"));
}

/// The game offers only so many cards a day. The request names a cell for this too, which is not heeded.
void ClaimCard(Request& request) {
  Claims cards(request, "card");
  if (cards.Today() >= request.game.StaticValue("AppCommon", "gpCardRewardDailyMaxCount")) {
    throw Refusal("DAILY LIMIT REACHED");
  }
  cards.Add();
}

void EarnCents(Request& request, std::int64_t amount) {
  const Cell cell(request, request.input["conf_pos"]);
  const bool isCard = cell.Is("GPCard", "card") || cell.Is("GiftCard", "card");
  if (!isCard || amount > ToCents(cell.value)) throw Refusal(kNotAReward);

  ClaimCard(request);
  if (CentsEarnedSince(request, 0) + amount > TotalCentsLimit(request)) throw Refusal("TOTAL LIMIT REACHED");
  ChangeCents(request, request.Player(), amount, "card");
}

/// True for a numbered request that was carried out before: the game sends one again when its link died
/// before the answer came. Otherwise the number is kept with what the request changes, so only if that is.
bool IsRepeat(Request& request) {
  if (!request.requestId) return false;
  request.db.Run(kAnsweredRequests);
  request.db.Run(kAnsweredRequestsByTime);
  const PlayerId player = request.Player();
  request.db.Run("DELETE FROM answered_requests WHERE player = ? AND time < ?", player,
                 request.now - kAnsweredDays * kSecondsPerDay);
  if (request.db.Integer("SELECT count(*) FROM answered_requests WHERE player = ? AND id = ?", player,
                         request.requestId) > 0) {
    return true;
  }
  // The game draws its numbers at random, so the newest are those answered last.
  request.db.Run(
      "DELETE FROM answered_requests WHERE player = ?1 AND id IN (SELECT id FROM answered_requests WHERE "
      "player = ?1 ORDER BY time DESC, id DESC LIMIT -1 OFFSET ?2)",
      player, kAnsweredPerPlayer - 1);
  request.db.Run("INSERT INTO answered_requests VALUES (?, ?, ?)", player, request.requestId, request.now);
  return false;
}

/// A gain is judged against the saved line, so it waits while this link has lost a save: the game then
/// sends it again after the save, at its next login.
void RequireSavesKept(const Request& request) {
  if (request.session.hasLostSave) throw Refusal(kCannotSave);
}

/// Earns or spends the change of one balance, unless the request repeats one carried out before: a repeat is
/// answered as the first time was, with the balance as it is now.
template <class Amount>
void ChangeBalance(Request& request, Amount change, void (*earn)(Request&, Amount),
                   void (*spend)(Request&, PlayerId, std::int64_t, const std::string&)) {
  if (change > 0) RequireSavesKept(request);
  if (IsRepeat(request)) return;
  if (change > 0) return earn(request, change);
  spend(request, request.Player(), change, "spent/" + request.input["from"].Text());
}

}  // namespace

void UpdateCredit(Request& request) {
  ChangeBalance(request, request.input["change"].Integer(), EarnCredit, ChangeCredit);
  request.Reply({{"credit", CreditOf(request, request.Player())}});
}

void UpdateUsd(Request& request) {
  ChangeBalance(request, ToCents(request.input["change"].Number()), EarnCents, ChangeCents);
  request.Reply({{"usd", ToDollars(CentsOf(request, request.Player()))}});
}

}  // namespace Server
