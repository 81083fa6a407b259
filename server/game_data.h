#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "server/codec.h"
#include "server/json.h"

namespace Server {

/// How far and how fast play can go, as the tuning tables set it. The server pays no catch beyond it.
struct PlayLimits {
  explicit PlayLimits(const Json& tables);

  /// The line length in metres that opens the home place of a `Fish` row: no shorter line finds that fish,
  /// for a place opens once the line reaches it and each fish lives in its home place and deeper.
  std::int64_t HomeDepth(std::int64_t fishRow) const;
  /// `fishingLength` and `fishingNumber` of an upgrade level; a level outside the table counts as the
  /// nearest one in it.
  std::int64_t LineLength(std::int64_t level) const;
  std::int64_t LineCapacity(std::int64_t level) const;

  /// The most casts that can begin within a minute: each takes at least the line's descent, its wait at
  /// the bottom and the rise of a full line.
  std::int64_t castsPerMinute = 0;
  /// Energy bounds casts over longer stretches: each costs one, a full bar holds `energy_Max`, and it fills
  /// by `energy_Value` every `energy_Time` seconds. `energyWindow` is the time in which an empty bar fills,
  /// and `castsPerEnergyWindow` the most casts that a full bar and its refills allow within it.
  std::int64_t energyWindow = 0;
  std::int64_t castsPerEnergyWindow = 0;

 private:
  std::vector<std::int64_t> m_homeDepths;
  std::vector<std::int64_t> m_lineLengths;
  std::vector<std::int64_t> m_lineCapacities;
};

/// All that the server reads from the assets, fixed for the length of a run: its own settings, the
/// operation config and the tuning tables, the last two also in the forms in which clients receive them.
struct GameData {
  /// `settingsPatch` is a JSON merge patch for `Settings/server.json`, or empty.
  GameData(const std::filesystem::path& assetsDir, const std::string& settingsPatch);

  const Json& Setting(const char* pointer) const { return settings.at(Json::json_pointer(pointer)); }
  /// The `staticValue` of the row of `table` whose `staticKey` is `key`.
  const Json& StaticValue(const char* table, std::string_view key) const;

  Cipher cipher;
  /// `Settings/server.json`. Its member "conf" is the operation config.
  Json settings;
  std::string confHash;

  /// Table name to its list of records.
  Json tables;
  PlayLimits limits;
  std::string tablesHash;
  /// For the login reply on a secure link.
  std::string tablesZip;
  /// For the download on a plain link, from `tablesPath`.
  std::string tablesSealed;
  std::string tablesPath;
};

}  // namespace Server
