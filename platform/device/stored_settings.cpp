#include "platform/device/stored_settings.h"

#include <sqlite3.h>

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <variant>

#include "platform/codec/raw_bytes.h"
#include "platform/core/immortal.h"
#include "platform/core/log.h"
#include "platform/device/data_folder.h"

namespace Platform::StoredSettings {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, std::string>;
using Statement = LibraryObject<sqlite3_stmt, sqlite3_finalize>;

struct SqlError : std::runtime_error {
  explicit SqlError(int code) : std::runtime_error(sqlite3_errstr(code)), code(code) {}

  /// A plain SQL error counts too: our statements are fixed, so the table must have the wrong shape.
  bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

  int code;
};

int Check(int code) {
  if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw SqlError(code);
  return code;
}

void BindText(const Statement& statement, int index, const std::string& text) {
  Check(sqlite3_bind_text64(statement.get(), index, text.c_str(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

std::string ColumnText(const Statement& row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
  return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

/// The settings in memory, and the file that follows them.
class Store {
 public:
  explicit Store(fs::path file) : m_file(std::move(file)) {
    Attempt([&] { Load(); });
  }

  const Value* Find(std::string_view key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
  }

  /// No value removes the key.
  void Set(const std::string& key, std::optional<Value> value) {
    const Value* old = Find(key);
    if (old ? value == *old : !value) return;
    if (value) {
      m_values[key] = std::move(*value);
    } else {
      m_values.erase(key);
    }
    m_unsavedKeys.insert(key);
    Attempt([&] { Save(); });
  }

 private:
  void Execute(const char* sql) { Check(sqlite3_exec(m_database.get(), sql, nullptr, nullptr, nullptr)); }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
  }

  void Connect() {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open(m_file.c_str(), &opened);
    LibraryObject<sqlite3, sqlite3_close> database(opened);
    Check(code);
    m_database = std::move(database);
    // With a write-ahead log a commit is one append, and only a rare checkpoint waits for the disk.
    Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  }

  void Load() {
    Connect();
    const Statement row = Prepare("SELECT key, value FROM settings");
    while (Check(sqlite3_step(row.get())) == SQLITE_ROW) {
      const bool isInteger = sqlite3_column_type(row.get(), 1) == SQLITE_INTEGER;
      m_values[ColumnText(row, 0)] =
          isInteger ? Value(sqlite3_column_int(row.get(), 1)) : Value(ColumnText(row, 1));
    }
  }

  /// Keys stay unsaved until their write succeeds, so a disk that was full for a while catches up.
  void Save() {
    if (!m_database) Connect();
    for (auto key = m_unsavedKeys.begin(); key != m_unsavedKeys.end(); key = m_unsavedKeys.erase(key)) {
      const Value* value = Find(*key);
      const Statement statement = Prepare(value ? "REPLACE INTO settings (key, value) VALUES (?1, ?2)"
                                                : "DELETE FROM settings WHERE key = ?1");
      BindText(statement, 1, *key);
      if (const auto* text = std::get_if<std::string>(value)) BindText(statement, 2, *text);
      if (const auto* number = std::get_if<int>(value)) Check(sqlite3_bind_int(statement.get(), 2, *number));
      Check(sqlite3_step(statement.get()));
    }
  }

  template <class Work>
  void Attempt(Work work) {
    try {
      try {
        work();
      } catch (const SqlError& error) {
        if (!error.MeansDamage()) throw;
        BeginAfresh(error);
      }
      m_hasReportedFailure = false;
    } catch (const std::runtime_error& error) {
      m_database.reset();
      if (std::exchange(m_hasReportedFailure, true)) return;
      Log::Error("[StoredSettings]Cannot write " + m_file.string() + " (" + error.what() +
                 "). Changed settings last only until the game is closed.");
    }
  }

  /// Whatever could be read goes into the new file.
  void BeginAfresh(const SqlError& damage) {
    const fs::path putAside = fs::path(m_file) += ".damaged";
    m_database.reset();
    fs::rename(m_file, putAside);
    for (const char* ending : {"-wal", "-shm"}) fs::remove(fs::path(m_file) += ending);
    Log::Warning("[StoredSettings]" + m_file.string() + " is damaged (" + damage.what() +
                 "). It is kept as " + putAside.filename().string() +
                 ", and what cannot be read starts from its default.");
    for (const auto& [key, value] : m_values) m_unsavedKeys.insert(key);
    Save();
  }

  fs::path m_file;
  LibraryObject<sqlite3, sqlite3_close> m_database;
  std::map<std::string, Value, std::less<>> m_values;
  std::set<std::string> m_unsavedKeys;
  bool m_hasReportedFailure = false;
};

Store& OpenStore() {
  auto& store = Immortal<std::optional<Store>>();
  if (!store) store.emplace(DataFolder::Path() / kFileName);
  return *store;
}

}  // namespace

int GetInt(std::string_view key, int defaultValue) {
  const int* value = std::get_if<int>(OpenStore().Find(key));
  return value ? *value : defaultValue;
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* value = std::get_if<std::string>(OpenStore().Find(key));
  return value ? *value : std::string(defaultValue);
}

void SetInt(std::string_view key, int value) { OpenStore().Set(std::string(key), value); }
void SetString(std::string_view key, std::string_view value) {
  OpenStore().Set(std::string(key), std::string(value));
}
bool HasKey(std::string_view key) { return OpenStore().Find(key) != nullptr; }
void DeleteKey(std::string_view key) { OpenStore().Set(std::string(key), std::nullopt); }
void Close() { Immortal<std::optional<Store>>().reset(); }

}  // namespace Platform::StoredSettings
