#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Server {

class Database;
struct GameData;

/// Mends, at the start, the values that break the schema's rules, as a hand or a damaged disk may leave them:
/// text or a fraction where a number belongs, a negative balance. Each is logged with its player's uid. A
/// value that others determine is rebuilt from them: a balance from the ledger, a draw's time from its pool.
/// Any other is kept as it was in `damaged_records`, and its player starts it afresh. So one bad value harms
/// nobody else, and its player keeps their diamonds and dollars. While nothing can be written it logs that
/// and mends nothing.
void RepairRecords(Database& database, const GameData& data, std::int64_t now,
                   const std::function<void(const std::string&)>& log);

}  // namespace Server
