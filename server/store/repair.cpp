#include "server/store/repair.h"

#include <vector>

#include "server/game_data.h"
#include "server/store/database.h"
#include "server/store/schema.h"

namespace Server {
namespace {

/// One column that the handlers read as a number, or as a record. A bad value in it would fail every request
/// that reads it, and some of those serve other players: the raffle, the draw, the rankings.
struct Rule {
  const char* table;
  const char* column;
  /// The column that names the row's player; null for a row that is everyone's.
  const char* owner;
  /// True of a value that reads, in the row's own column names; null for "an integer".
  const char* valid;
  /// The value to put in its place, an expression of the row and of `p` (see `kParameters`); null removes the
  /// row.
  const char* value;
  /// Where the value comes from; null when the old one is kept in damaged_records and the player goes on
  /// without it.
  const char* rebuiltFrom;
  /// How the player goes on without it.
  const char* afresh = "the player starts it afresh";
};

/// The settings that some values are rebuilt from.
constexpr const char* kParameters =
    "WITH p(now, pool, countdown, percent, prizes) AS (VALUES (?1, ?2, ?3, ?4, ?5)) ";

constexpr const char* kInviterIsAPlayer =
    "typeof(inviter) = 'integer' AND inviter IN (SELECT id FROM players)";

// In this order, for some rebuild from what those before them have mended, or take what they could not.
constexpr Rule kRules[] = {
    {"players", "tz", "id", nullptr, "0", nullptr},
    {"players", "credit", "id", "typeof(credit) = 'integer' AND credit >= 0",
     "(SELECT max(0, ifnull(sum(change), 0)) FROM ledger"
     "  WHERE player = players.id AND currency = 'credit' AND typeof(change) = 'integer')",
     "the ledger"},
    {"players", "cents", "id", "typeof(cents) = 'integer' AND cents >= 0",
     "(SELECT max(0, ifnull(sum(change), 0)) FROM ledger"
     "  WHERE player = players.id AND currency = 'cents' AND typeof(change) = 'integer')",
     "the ledger"},
    // The first line of the ledger is the new player's balance.
    {"players", "reg_time", "id", nullptr,
     "ifnull((SELECT min(time) FROM ledger WHERE player = players.id AND typeof(time) = 'integer'), now)",
     "the ledger"},
    {"players", "login_cnt", "id", nullptr, "0", nullptr},
    {"players", "login_days", "id", nullptr, "0", nullptr},
    {"players", "login_day", "id", nullptr, "-1", nullptr},
    {"players", "start_day", "id", nullptr, "-1", nullptr},
    {"players", "last_seen", "id", nullptr, "0", nullptr},
    {"players", "online_time", "id", nullptr, "0", nullptr},

    {"claims", "day", "player", nullptr,
     "iif(typeof(time) = 'integer',"
     "    (time + 3600 * (SELECT tz FROM players WHERE id = claims.player)) / 86400, -1)",
     "its time"},
    {"claims", "time", "player", nullptr,
     "max(0, day * 86400 - 3600 * (SELECT tz FROM players WHERE id = claims.player))", "its day"},

    // Each check-in is paid once, and announced at most once.
    {"players", "check_ins", "id", nullptr,
     R"((SELECT max(count(DISTINCT iif(what LIKE 'check\_in/%' ESCAPE '\', what, NULL)),)"
     R"(            count(iif(what = 'check_in_announcement', 1, NULL))))"
     " FROM claims WHERE player = players.id)",
     "its claims"},
    {"players", "check_in_day", "id", nullptr,
     "ifnull((SELECT max(day) FROM claims"
     R"(  WHERE player = players.id AND what LIKE 'check\_in/%' ESCAPE '\'), -1))",
     "its claims"},

    {"raffle_entries", "tickets", "player", nullptr, "0", nullptr,
     "the player's tickets in that draw start afresh"},
    {"raffle_entries", "rank", "player", nullptr, "0", nullptr, "the player has no result in that draw"},
    {"raffle_entries", "prize_type", "player", nullptr,
     "CASE WHEN rank > 0 THEN ifnull(json_extract(prizes, '$[' || (rank - 1) || '].type'), 0) ELSE 0 END",
     "its rank"},
    {"raffle_entries", "prize_value", "player", nullptr,
     "CASE WHEN rank > 0 THEN ifnull(json_extract(prizes, '$[' || (rank - 1) || '].value'), 0) ELSE 0 END",
     "its rank"},
    {"raffle_entries", "claimed", "player", nullptr, "iif(rank > 0, 1, 0)", nullptr,
     "a prize counts as claimed, so that none is paid twice"},

    // A draw has its time once its pool is full, and every draw but the last was full. Sales end with the
    // ticket that fills the pool; purchases are the tickets whose claims name their draw.
    {"draws", "reveal_time", nullptr, nullptr,
     "iif(number < (SELECT max(number) FROM draws) OR"
     "    (SELECT ifnull(sum(tickets), 0) FROM raffle_entries"
     "      WHERE draw = draws.number AND typeof(tickets) = 'integer' AND tickets > 0) >= pool,"
     "    ifnull((SELECT max(time) FROM claims"
     R"(      WHERE what LIKE 'raffle\_offer/' || draws.number || '/%' ESCAPE '\'), now) + countdown, 0))",
     "its pool"},

    // A friendship is the friend's. It began with the friend's reward for entering the code, booked just
    // before the inviter's.
    {"friendships", "inviter", "friend", kInviterIsAPlayer,
     "(SELECT theirs.player FROM ledger AS mine JOIN ledger AS theirs ON theirs.rowid > mine.rowid"
     "    AND theirs.time = mine.time AND theirs.reason = 'invite' AND theirs.player <> mine.player"
     "  WHERE mine.player = friendships.friend AND mine.reason = 'invited' AND theirs.player IN"
     "    (SELECT id FROM players) ORDER BY theirs.rowid LIMIT 1)",
     "the ledger"},
    {"friendships", "inviter", "friend", kInviterIsAPlayer, nullptr, nullptr,
     "the friendship is left out, and the player still counts as invited"},
    {"friendships", "time", "friend", nullptr,
     "ifnull((SELECT min(time) FROM ledger WHERE player = friendships.friend AND reason = 'invited'"
     "    AND typeof(time) = 'integer'), now)",
     "the ledger"},
    {"friendships", "woken_at", "friend", nullptr, "0", nullptr},
    {"friendships", "earned", "friend", nullptr,
     "max(iif(typeof(collected) = 'integer', collected * 100, 0), percent * (SELECT ifnull(sum(change), 0) "
     "  FROM ledger WHERE player = friendships.friend AND currency = 'credit'"
     R"(    AND reason LIKE 'Fish\_%\_diamonds' ESCAPE '\')"
     "    AND typeof(change) = 'integer' AND change > 0 AND time >= friendships.time))",
     "the friend's catches in the ledger"},
    {"friendships", "collected", "friend", nullptr, "earned / 100", nullptr,
     "all that the friend has brought counts as collected"},

    {"redeems", "record", "player",
     "CASE WHEN json_valid(record) THEN json_type(record) = 'object' ELSE 0 END", nullptr, nullptr,
     "the redeem is left out of the player's list"},
};

std::string Name(const Rule& rule) {
  const std::string table = rule.table;
  return table == "players" ? rule.column : table + "." + rule.column;
}

/// The rows that break the rule, and their players. A value is rebuilt only where what it comes from is
/// there; where it is not, a later rule takes the row.
std::string Select(const Rule& rule) {
  const std::string table = rule.table;
  const std::string column = rule.column;
  const std::string valid = rule.valid ? rule.valid : "typeof(" + column + ") = 'integer'";
  std::string uid = "NULL";
  if (table == "players") {
    uid = "uid";
  } else if (rule.owner) {
    uid = "(SELECT uid FROM players WHERE id = " + table + "." + rule.owner + ")";
  }
  std::string sql = kParameters + ("SELECT " + table + ".rowid AS row, " + uid + " AS uid FROM " + table +
                                   " WHERE NOT coalesce(" + valid + ", 0)");
  if (rule.rebuiltFrom && rule.value)
    sql += " AND (SELECT " + std::string(rule.value) + " FROM p) IS NOT NULL";
  return sql;
}

/// Mends one row and says how, for the log.
std::string Mend(Database& database, const Rule& rule, const Json& row, const Json& parameters) {
  const std::string table = rule.table;
  const std::string column = rule.column;
  const Json& id = row.at("row");
  const auto run = [&](const std::string& sql) {
    database.Run((kParameters + sql).c_str(), parameters[0], parameters[1], parameters[2], parameters[3],
                 parameters[4], id);
  };

  std::string outcome;
  if (rule.rebuiltFrom) {
    outcome = std::string("it is rebuilt from ") + rule.rebuiltFrom;
  } else {
    database.Run(kDamagedRecords);
    run("INSERT INTO damaged_records SELECT " + std::string(rule.owner) + ", '" + Name(rule) + "', " +
        column + ", now FROM " + table + ", p WHERE " + table + ".rowid = ?6");
    outcome = std::string("it is kept in damaged_records, and ") + rule.afresh;
  }
  if (rule.value) {
    run("UPDATE " + table + " SET " + column + " = (SELECT " + rule.value + " FROM p) WHERE rowid = ?6");
    if (rule.rebuiltFrom) {
      outcome +=
          " as " + database.Row(("SELECT " + column + " FROM " + table + " WHERE rowid = ?").c_str(), id)
                       .front()
                       .dump();
    }
  } else {
    run("DELETE FROM " + table + " WHERE rowid = ?6");
  }
  const std::string whose = rule.owner ? "player " + row.at("uid").get<std::string>() : "draw " + id.dump();
  return "[Server]The saved " + Name(rule) + " of " + whose + " breaks the schema's rules: " + outcome;
}

}  // namespace

void RepairRecords(Database& database, const GameData& data, std::int64_t now,
                   const std::function<void(const std::string&)>& log) {
  const Json parameters = {now, data.Setting("/raffle/pool_tickets"), data.Setting("/raffle/reveal_seconds"),
                           data.Setting("/commission/percent"), data.Setting("/conf/reward").dump()};
  std::vector<std::string> lines;
  try {
    Transaction transaction(database);
    for (const Rule& rule : kRules) {
      const Json rows = database.Rows(Select(rule).c_str(), parameters[0], parameters[1], parameters[2],
                                      parameters[3], parameters[4]);
      for (const Json& row : rows) {
        // A row of nobody's is left out by whatever reads it.
        if (rule.owner && !row.at("uid").is_string()) continue;
        lines.push_back(Mend(database, rule, row, parameters));
      }
    }
    if (!lines.empty()) transaction.Commit();
  } catch (const DatabaseError& error) {
    if (!error.IsUnwritable()) throw;
    log("[Server]Cannot mend the saved players now (" + std::string(error.what()) + "); " +
        std::to_string(lines.size()) + " values that do not read stay as they are");
    return;
  }
  for (const std::string& line : lines) log(line);
}

}  // namespace Server
