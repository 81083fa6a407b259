#pragma once

#include "framework/prelude.h"
#include "framework/util/json_record.h"
#include "platform/assets/assets.h"

namespace Keltrin {

/// Reads one table from the configuration document: sealed text of a JSON object that maps table names to
/// lists of records. The first parser opens the document, preferring a downloaded copy that the login has
/// named to the packaged one; it then stays parsed until the quit.
///
/// Any failure sets the link state to `ConfigParseError`, sends `System_ConfigInitError`, is logged, and goes
/// on to the caller.
class JsonConfigParser {
 public:
  static constexpr bool IsSyncLoadMode = true;

  /// Reads at once, and calls `onLoadedFunc` before it returns.
  JsonConfigParser(std::string assetPath, std::string configName, Delegate<JsonConfigParser&> onLoadedFunc);

  void Load() { EngineLoadConfig(); }
  /// Reads the document from a source checkout below the working folder instead.
  void IOLoadConfig();
  void Dispose() { m_onLoadedFunc = nullptr; }

  template <class V>
  std::vector<V> ParseConfig() const {
    std::vector<V> records;
    ReportingFailure([&] { FromJsonValue(Table(), records); });
    return records;
  }

 private:
  void EngineLoadConfig();
  /// Throws when there is no packaged document.
  void OnLoadedTextAsset(const Asset<TextAsset>& textAsset);
  /// Parses the document, then runs the continuation once.
  void OnLoaded(const std::string& sealedText);
  void ReadConfig(const std::string& sealedText);
  const JsonValue& Table() const;
  void ReportingFailure(const std::function<void()>& work) const;
  static void NotificationErrorMsg();

  static inline std::optional<JsonValue> AllConfigDict;

  std::string m_assetPath;
  std::string m_configName;
  Delegate<JsonConfigParser&> m_onLoadedFunc;
};

}  // namespace Keltrin
