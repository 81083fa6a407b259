#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "server/json.h"

struct sqlite3;

namespace Server {

/// A statement failed, or the file cannot be used; `cause` says what the player can do about it.
struct DatabaseError : std::runtime_error {
  enum class Cause {
    kOther,
    /// SQLite's own check finds the file damaged, or it is no database of ours.
    kDamaged,
    /// The disk has no room left, or the file may not grow.
    kNoRoom,
    /// The file or its disk is read-only, this user may not write it, or a write fails.
    kCannotWrite,
  };

  explicit DatabaseError(const std::string& what, Cause why = Cause::kOther)
      : std::runtime_error(what), cause(why) {}

  /// Nothing can be written, but what is stored can still be read.
  bool IsUnwritable() const { return cause == Cause::kNoRoom || cause == Cause::kCannotWrite; }

  Cause cause;
};

/// The players' SQLite database. Statements are literals whose `?` parameters are bound from JSON values,
/// and rows come back as JSON objects keyed by column name, so a query can spell out a wire record.
class Database {
 public:
  /// The path that keeps the database in memory only.
  static constexpr const char* kInMemory = ":memory:";

  /// Makes the database when there is no such file. A file that is not a sound database of ours, or that
  /// cannot be written, throws with a line that says which, and is left as it is.
  explicit Database(const std::filesystem::path& path);

  /// All rows, as an array.
  template <class... Values>
  Json Rows(const char* sql, const Values&... values) {
    return Execute(sql, {Json(values)...});
  }

  /// The first row, or null.
  template <class... Values>
  Json Row(const char* sql, const Values&... values) {
    const Json rows = Rows(sql, values...);
    return rows.empty() ? Json() : rows.front();
  }

  /// The only column of the first row; 0 for no row or NULL.
  template <class... Values>
  std::int64_t Integer(const char* sql, const Values&... values) {
    const Json row = Row(sql, values...);
    return row.is_null() || row.front().is_null() ? 0 : row.front().get<std::int64_t>();
  }

  template <class... Values>
  void Run(const char* sql, const Values&... values) {
    Rows(sql, values...);
  }

  /// Pages written to the file since it was opened, so that a rise shows that a write reached the disk.
  int PagesWritten() const;

  /// The whole database as it stands, for `Restore`.
  std::string Image();
  /// Makes the database again exactly what it was when `Image` was taken, outside any transaction.
  void Restore(const std::string& image);

 private:
  friend class Transaction;

  void Open(const std::filesystem::path& path);
  void Create(const std::filesystem::path& path);
  void Verify();
  void RunScript(const char* sql);
  Json Execute(const char* sql, const std::vector<Json>& values);
  void Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

/// Undoes everything done during its life unless `Commit` succeeds.
class Transaction {
 public:
  explicit Transaction(Database& database);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void Commit();

 private:
  Database& m_database;
};

}  // namespace Server
