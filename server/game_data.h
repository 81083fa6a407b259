#pragma once

#include <filesystem>
#include <string>

#include "server/codec.h"
#include "server/json.h"

namespace Server {

/// All that the server reads from the assets, fixed for the length of a run: its own settings, the
/// operation config and the tuning tables, the last two also in the forms in which clients receive them.
struct GameData {
  /// `settingsPatch` is a JSON merge patch for `Settings/server.json`, or empty.
  GameData(const std::filesystem::path& assetsDir, const std::string& settingsPatch);

  const Json& Setting(const char* pointer) const { return settings.at(Json::json_pointer(pointer)); }

  Cipher cipher;
  /// `Settings/server.json`. Its member "conf" is the operation config.
  Json settings;
  std::string confHash;

  /// Table name to its list of records.
  Json tables;
  std::string tablesHash;
  /// For the login reply on a secure link.
  std::string tablesZip;
  /// For the download on a plain link, from `tablesPath`.
  std::string tablesSealed;
  std::string tablesPath;
};

}  // namespace Server
