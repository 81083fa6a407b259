#include "server/game_data.h"

#include "server/files.h"

namespace Server {
namespace {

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
    if (entry.path().extension() == ".json") tables[entry.path().stem()] = ReadDocument(entry.path());
  }
  return tables;
}

/// The operation config repeats the check-in ladder; deriving it keeps the two from drifting apart.
Json CheckInSection(const Json& ladder) {
  Json awards = Json::array();
  for (const Json& day : ladder) awards.push_back({{"credit", day.at("reward")}});
  return {{"days", ladder.size()}, {"awards", awards}};
}

}  // namespace

GameData::GameData(const std::filesystem::path& assetsDir, const std::string& settingsPatch)
    : cipher(ReadCipher(assetsDir / "Settings/deployment.json")),
      settings(ReadDocument(assetsDir / "Settings/server.json")),
      tables(ReadTables(assetsDir / "Tables")) {
  if (!settingsPatch.empty()) settings.merge_patch(ParseDocument(settingsPatch, "The settings patch"));
  Json& conf = settings.at("conf");
  conf["daily_check_in"] = CheckInSection(tables.at("CheckIn"));
  confHash = Fingerprint(conf.dump());

  const std::string document = tables.dump();
  tablesHash = Fingerprint(document);
  tablesZip = CompressToBase64(document);
  tablesSealed = cipher.Seal(document);
  tablesPath = "/settings/" + tablesHash + ".json";
}

}  // namespace Server
