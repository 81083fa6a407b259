#pragma once

#include <string>

#include "framework/util/json_record.h"

namespace Keltrin {

/// What differs from one deployment of the game to the next: its identity, cipher key, endpoints and ad
/// placements. They ship in the asset "Settings/deployment.json", which the cooker and the local server read
/// too; no source file holds them.
struct DeploymentSettings {
  /// Read on first use. A file that is missing, malformed or without a usable key throws, naming the file.
  static const DeploymentSettings& Get();
  static DeploymentSettings Parse(std::string_view json);

  std::string AppName;
  std::string PackageName;
  std::string AESKey;
  std::string AESIVector;
  std::string WebSocketUrl;
  std::string WebSocketTestUrl;
  std::string Domain;
  std::string HttpServerUrl;  ///< Of the asset server and the server list, without a slash at its end.
  std::string SDKApiPrefix;
  std::string BuglyAppIDForAndroid;
  std::string BuglyAppIDForiOS;
  std::string ConfigInternalVersion;  ///< Names the packaged configuration document.
  std::string Video_AdId;
  std::string ClosePanel_InterstitialAdId;
  std::string GetReward_InterstitialAdId;
  std::string GameOver_InterstitialAdId;

  JSON_RECORD(AppName, PackageName, AESKey, AESIVector, WebSocketUrl, WebSocketTestUrl, Domain, HttpServerUrl,
              SDKApiPrefix, BuglyAppIDForAndroid, BuglyAppIDForiOS, ConfigInternalVersion, Video_AdId,
              ClosePanel_InterstitialAdId, GetReward_InterstitialAdId, GameOver_InterstitialAdId)
};

}  // namespace Keltrin
