#pragma once

#include "app/prelude.h"
#include "app/protocol/login.h"

namespace ProjectApp {

/// What a login leaves on the device: the user id and the server's documents, each with the hash or address
/// by which the next login asks whether it is current. A file that does not open counts as absent, a name
/// from the server that could leave the folder is refused, and a failed write is logged.
class LoginCache {
 public:
  /// Empties the folder after an update of the app, and makes sure that it exists.
  static void Prepare(int versionCode);

  static std::optional<std::string> LocalUid();
  /// Only the first is kept.
  static void SetLocalUid(const std::string& uid);

  /// Reads the cached operation config into `operationConfig`; its hash if that worked.
  std::optional<std::string> OpenOperationConfig();
  void SaveOperationConfig(const Protocol::Conf& conf, const std::string& hash);

  // The game settings. Each of these makes the document that it finds or saves the one to be read.

  /// The hash of the copy that came inside a login reply.
  static std::optional<std::string> OpenWssGameConfig();
  static void SaveWssGameConfig(const Protocol::GameSettingsInfo& info);
  /// False when the address names a document that is yet to be downloaded.
  static bool OpenDownloadedConfig(const std::string& url);
  /// False when the bytes are no settings document.
  static bool SaveDownloadedConfig(const std::string& url, std::string_view bytes);

  Nullable<Protocol::Conf> operationConfig;
  bool isCrackOperationConfig = false;  ///< It once failed to open; the server is told.
};

}  // namespace ProjectApp
