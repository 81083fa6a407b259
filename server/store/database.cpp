#include "server/store/database.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "server/files.h"
#include "server/store/schema.h"

namespace Server {
namespace {

int Bind(sqlite3_stmt* statement, int position, const Json& value) {
  if (value.is_null()) return sqlite3_bind_null(statement, position);
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    return sqlite3_bind_text(statement, position, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  return sqlite3_bind_int64(statement, position, value.get<std::int64_t>());
}

Json ReadColumn(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return nullptr;
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
    }
  }
}

using Cause = DatabaseError::Cause;

Cause CauseOfSystemError(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Cause::kNoRoom;
    case EROFS:
    case EACCES:
    case EPERM: return Cause::kCannotWrite;
    default: return Cause::kOther;
  }
}

Cause CauseOf(int extendedResult, int systemError) {
  switch (extendedResult & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return Cause::kDamaged;
    case SQLITE_FULL: return Cause::kNoRoom;
    case SQLITE_READONLY:
    case SQLITE_PERM: return Cause::kCannotWrite;
    default: break;
  }
  if (const Cause cause = CauseOfSystemError(systemError); cause != Cause::kOther) return cause;
  switch (extendedResult) {
    // Such as a limit on the size of files, which SQLite does not tell from other failing writes.
    case SQLITE_IOERR_WRITE:
    case SQLITE_IOERR_FSYNC:
    case SQLITE_IOERR_TRUNCATE:
    case SQLITE_IOERR_SHMSIZE: return Cause::kCannotWrite;
    default: return Cause::kOther;
  }
}

/// The line for the player: only a file that SQLite finds damaged is called so, for the advice would throw
/// away a sound save.
std::string Explain(const std::filesystem::path& path, const DatabaseError& error) {
  const std::string players = "the saved players in " + path.string();
  const std::string why = std::string(" (") + error.what() + "). ";
  switch (error.cause) {
    case Cause::kDamaged:
      return "The saved players in " + path.string() + " are damaged or cannot be used" + why +
             "Restore the file, or move it away to start afresh.";
    case Cause::kNoRoom:
      return "There is no room on the disk for " + players + why + "Make room, and start again.";
    case Cause::kCannotWrite:
      return "Cannot write " + players + why + "Let the game write to the file, and start again.";
    case Cause::kOther: break;
  }
  return "Cannot use " + players + why + "Check the disk, and start again.";
}

}  // namespace

Database::Database(const std::filesystem::path& path) : m_connection(nullptr, sqlite3_close) {
  if (path == kInMemory) {
    Open(path);
    RunScript(kSchema);
    return;
  }
  if (std::filesystem::exists(path) && !std::filesystem::is_regular_file(path)) {
    const char* what = std::filesystem::is_directory(path) ? "a folder" : "not a file";
    throw DatabaseError("The saved players should be in the file " + path.string() + ", but it is " + what +
                        ".");
  }
  try {
    if (!std::filesystem::exists(path)) Create(path);
    // SQLite would take an emptied file for a new database.
    if (std::filesystem::is_empty(path)) throw DatabaseError("the file is empty", Cause::kDamaged);
    if (::access(path.c_str(), R_OK | W_OK) != 0) {
      throw DatabaseError(std::strerror(errno), CauseOfSystemError(errno));
    }
    Open(path);
    Verify();
    // A commit reaches the log before it is answered and so outlives a killed process.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
  } catch (const DatabaseError& error) {
    throw DatabaseError(Explain(path, error), error.cause);
  } catch (const std::system_error& error) {
    const DatabaseError cause(error.code().message(), CauseOfSystemError(error.code().value()));
    throw DatabaseError(Explain(path, cause), cause.cause);
  }
}

void Database::Open(const std::filesystem::path& path) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
  m_connection.reset(connection);
  Check(result);
  // No other server shares the data folder, so the database stays locked while it is open. SQLite then keeps
  // the index of its log in memory rather than in a file beside it, and a server on a full disk still reads.
  RunScript("PRAGMA locking_mode = EXCLUSIVE");
}

/// The file appears whole or not at all, so any file without the schema is a damaged one.
void Database::Create(const std::filesystem::path& path) {
  const std::string image = Database(kInMemory).Image();
  // The log of a database that was moved away must not be replayed into the new one.
  std::filesystem::remove(path.string() + "-wal");
  ReplacePrivateFile(path, image);
}

int Database::PagesWritten() const {
  int written = 0;
  int highest = 0;
  sqlite3_db_status(m_connection.get(), SQLITE_DBSTATUS_CACHE_WRITE, &written, &highest, /*resetFlg=*/0);
  return written;
}

std::string Database::Image() {
  sqlite3_int64 size = 0;
  const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> image(
      sqlite3_serialize(m_connection.get(), "main", &size, 0), sqlite3_free);
  if (!image) throw DatabaseError("Out of memory");
  return {reinterpret_cast<const char*>(image.get()), static_cast<std::size_t>(size)};
}

void Database::Restore(const std::string& image) {
  const auto size = static_cast<sqlite3_int64>(image.size());
  auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
  if (!copy) throw DatabaseError("Out of memory");
  std::ranges::copy(image, copy);
  // SQLite frees the copy, even when it fails.
  Check(sqlite3_deserialize(m_connection.get(), "main", copy, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE));
}

void Database::Verify() {
  // Closing must not fold the log into a file that turns out to be damaged.
  sqlite3_db_config(m_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (Integer("PRAGMA user_version") != kSchemaVersion) {
    throw DatabaseError("unknown format", Cause::kDamaged);
  }
  // A value that breaks a rule of the schema, such as a negative balance, is no damage to the file: the
  // server mends it once the file is open (repair.h).
  RunScript("PRAGMA ignore_check_constraints = ON");
  const bool intact = Row("PRAGMA integrity_check(1)").front() == "ok";
  RunScript("PRAGMA ignore_check_constraints = OFF");
  if (!intact) throw DatabaseError("the integrity check failed", Cause::kDamaged);
  if (sqlite3_db_readonly(m_connection.get(), "main")) {
    throw DatabaseError("the file is read-only", Cause::kCannotWrite);
  }
  sqlite3_db_config(m_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void Database::RunScript(const char* sql) {
  Check(sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr));
}

Json Database::Execute(const char* sql, const std::vector<Json>& values) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
  int position = 0;
  for (const Json& value : values) Check(Bind(statement, ++position, value));

  Json rows = Json::array();
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Json& row = rows.emplace_back(Json::object());
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row[sqlite3_column_name(statement, column)] = ReadColumn(statement, column);
    }
  }
  Check(result);
  return rows;
}

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  sqlite3* connection = m_connection.get();
  throw DatabaseError(sqlite3_errmsg(connection),
                      CauseOf(sqlite3_extended_errcode(connection), sqlite3_system_errno(connection)));
}

Transaction::Transaction(Database& database) : m_database(database) { m_database.RunScript("BEGIN"); }

Transaction::~Transaction() {
  sqlite3* connection = m_database.m_connection.get();
  if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() { m_database.RunScript("COMMIT"); }

}  // namespace Server
