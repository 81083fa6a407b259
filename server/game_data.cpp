/*
 * Loads the cipher, settings and tables from the assets folder, then derives what the server needs
 * from them: limits on plausible play, hashes, and the table document in packed and sealed form.
 * The work happens in GameData's constructor, and a missing or malformed document throws there.
 * PlayLimits turns table rows into lookups by fish and level and into ceilings on the rate of
 * casts.
 */
#include "server/game_data.h"

#include <algorithm>
#include <cmath>

#include "server/files.h"

namespace Server {
namespace {

constexpr double kSecondsPerMinute = 60;

// Adds the document's name, which the parser's own error lacks.
Json ParseDocument(const std::string& text, const std::string& name) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    throw std::runtime_error(name + " is not valid JSON: " + error.what());
  }
}

Json ReadDocument(const std::filesystem::path& path) { return ParseDocument(ReadFile(path), path.string()); }

Cipher ReadCipher(const std::filesystem::path& path) {
  const Json deployment = ReadDocument(path);
  return Cipher(deployment.value("AESKey", ""), deployment.value("AESIVector", ""));
}

Json ReadTables(const std::filesystem::path& folder) {
  Json tables = Json::object();
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // Keyed by the file name without its extension: "Fish.json" becomes the table Fish. Subfolders
    // are not searched.
    if (entry.path().extension() == ".json") tables[entry.path().stem()] = ReadDocument(entry.path());
  }
  return tables;
}

/// The operation config repeats the check-in ladder; deriving it keeps the two from drifting apart.
Json CheckInSection(const Json& ladder) {
  Json awards = Json::array();
  // Rewards of 10 and 20 give two days and the awards {"credit": 10} and {"credit": 20}.
  for (const Json& day : ladder) awards.push_back({{"credit", day.at("reward")}});
  return {{"days", ladder.size()}, {"awards", awards}};
}

// The reference points into `tables` and lasts only as long as that row does.
const Json& FindStatic(const Json& tables, const char* table, std::string_view key) {
  for (const Json& row : tables.at(table)) {
    if (row.at("staticKey") == key) return row.at("staticValue");
  }
  throw std::runtime_error("The table " + std::string(table) + " has no " + std::string(key));
}

double PositiveStatic(const Json& tables, std::string_view key) {
  const double value = FindStatic(tables, "Common", key);
  // PlayLimits divides by sums of these values and by one of them alone, so zero must not get
  // through.
  if (!(value > 0)) throw std::runtime_error("The table Common needs a positive " + std::string(key));
  return value;
}

// Levels count from 1 and are held to the range: with three values, level 0 reads the first and
// level 9 the third. The list must not be empty, or the clamp has no valid range.
std::int64_t AtLevel(const std::vector<std::int64_t>& values, std::int64_t level) {
  return values.at(std::clamp<std::int64_t>(level, 1, std::ssize(values)) - 1);
}

}  // namespace

PlayLimits::PlayLimits(const Json& tables) {
  const Json& places = tables.at("Mission");
  for (const Json& fish : tables.at("Fish")) {
    // Layers count from 1 while rows count from 0, so layer 3 reads row 2 of Mission.
    const std::int64_t place = fish.at("layer");
    // The box fish lives nowhere in particular and pays no diamonds.
    m_homeDepths.push_back(place < 1 ? 0 : places.at(place - 1).at("unlockDepth").get<std::int64_t>());
  }
  for (const Json& level : tables.at("Property")) {
    m_lineLengths.push_back(level.at("fishingLength"));
    m_lineCapacities.push_back(level.at("fishingNumber"));
  }
  // AtLevel depends on at least one level.
  if (m_lineLengths.empty()) throw std::runtime_error("The table Property is empty");

  // The line's first drop and the hook's draw-in at the top also take time, which shrinks with depth; leaving
  // them out keeps this above the pace of the deepest casts.
  const double quickestCast = PositiveStatic(tables, "rpoeDownTime") + PositiveStatic(tables, "downTime") +
                              PositiveStatic(tables, "downEndWaitTime") +
                              PositiveStatic(tables, "fullUpTime");
  // Casts begun on either edge of a minute both count.
  castsPerMinute = static_cast<std::int64_t>(kSecondsPerMinute / quickestCast) + 1;

  const double refillSeconds = PositiveStatic(tables, "energy_Time");
  const double refill = PositiveStatic(tables, "energy_Value");
  const double fullBar = PositiveStatic(tables, "energy_Max");
  // Rounded up, since a partial refill still takes a whole interval. A bar of 50 with refills of 8
  // needs 7; at 60 seconds each the window is 420 seconds, and the casts allowed in it are 50 + 8
  // * 8 = 114.
  const double refills = std::ceil(fullBar / refill);
  energyWindow = static_cast<std::int64_t>(refills * refillSeconds);
  // One refill more, for the window may begin just before one comes.
  castsPerEnergyWindow = static_cast<std::int64_t>(fullBar + refill * (refills + 1));
}

// A row outside the Fish table throws instead of being clamped as levels are.
std::int64_t PlayLimits::HomeDepth(std::int64_t fishRow) const { return m_homeDepths.at(fishRow); }

std::int64_t PlayLimits::LineLength(std::int64_t level) const { return AtLevel(m_lineLengths, level); }

std::int64_t PlayLimits::LineCapacity(std::int64_t level) const { return AtLevel(m_lineCapacities, level); }

GameData::GameData(const std::filesystem::path& assetsDir, const std::string& settingsPatch)
    : cipher(ReadCipher(assetsDir / "Settings/deployment.json")),
      settings(ReadDocument(assetsDir / "Settings/server.json")),
      tables(ReadTables(assetsDir / "Tables")),
      limits(tables) {
  // Merged before anything is derived, so the hash of `conf` covers the patch. In a merge patch,
  // null removes a key.
  if (!settingsPatch.empty()) settings.merge_patch(ParseDocument(settingsPatch, "The settings patch"));
  Json& conf = settings.at("conf");
  // Written after the patch, so the CheckIn table decides this section whatever the patch says.
  conf["daily_check_in"] = CheckInSection(tables.at("CheckIn"));
  confHash = Fingerprint(conf.dump());

  // Dumped once, so the hash, the packed form and the sealed form all describe the same bytes.
  const std::string document = tables.dump();
  tablesHash = Fingerprint(document);
  tablesZip = CompressToBase64(document);
  tablesSealed = cipher.Seal(document);
  // The hash is part of the path, so changed tables are published under a new one.
  tablesPath = "/settings/" + tablesHash + ".json";
}

const Json& GameData::StaticValue(const char* table, std::string_view key) const {
  return FindStatic(tables, table, key);
}

}  // namespace Server
