/*
 * Passes typed reads and writes on to the stored settings and logs the values on the way. Writes
 * store first and log afterwards. Booleans are kept as integers and objects as JSON text.
 */
#include "framework/util/prefs_util.h"

#include "framework/util/log_util.h"
#include "platform/device/stored_settings.h"

namespace Keltrin::PrefsUtil {
namespace {

namespace Store = Platform::StoredSettings;

constexpr int kStoredTrue = 1;
constexpr int kStoredFalse = 2;

// Hands its argument back by reference, so a temporary passed in lives only until the end of the
// caller's full expression; the readers copy the value out in their return statement.
template <class T>
const T& Logged(std::string_view operation, std::string_view key, const T& value) {
  LogUtil::LogFormat("[PrefsUtil {0}]Key: {1}\n{2}", operation, key, value);
  return value;
}

}  // namespace

bool HasKey(std::string_view key) { return Store::HasKey(key); }
void DeleteKey(std::string_view key) { Store::DeleteKey(key); }

void WriteInt(std::string_view key, int data) {
  Store::SetInt(key, data);
  Logged("WriteInt", key, data);
}

void WriteBool(std::string_view key, bool data) {
  Store::SetInt(key, data ? kStoredTrue : kStoredFalse);
  Logged("WriteBool", key, data);
}

void WriteString(std::string_view key, std::string_view data) {
  Store::SetString(key, data);
  Logged("WriteString", key, data);
}

void WriteObjectJson(std::string_view key, std::string_view json) {
  Store::SetString(key, json);
  Logged("WriteObject", key, json);
}

int ReadInt(std::string_view key, int defaultValue) {
  return Logged("ReadInt", key, Store::GetInt(key, defaultValue));
}

bool ReadBool(std::string_view key, bool defaultValue) {
  // Any stored number but 1 reads as false, so without this check a missing key would lose a
  // default of true. This return writes no log line.
  if (!HasKey(key)) return defaultValue;
  return Logged("ReadBool", key, Store::GetInt(key) == kStoredTrue);
}

std::string ReadString(std::string_view key) { return Logged("ReadString", key, Store::GetString(key)); }

std::optional<std::string> ReadObjectJson(std::string_view key) {
  const std::string json = Store::GetString(key);
  if (!json.empty()) return Logged("ReadObject", key, json);
  // A missing key and an empty text give the same result; only this log line tells them apart.
  LogUtil::LogFormat("[PrefsUtil ReadObject]Key: {0}, {1}", key,
                     HasKey(key) ? "Data Is Null" : "Not Has Key");
  return std::nullopt;
}

}  // namespace Keltrin::PrefsUtil
