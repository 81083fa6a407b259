#pragma once

#include <filesystem>
#include <string>

namespace Server {

/// The server's self-signed identity, as two PEM files.
struct Certificate {
  /// What a client is given to trust.
  std::filesystem::path certificateFile;
  /// Readable by its owner only.
  std::filesystem::path keyFile;
};

/// The certificate in a data folder. A new one is made when there is none that is whole, in date and good
/// for `address`; it also names loopback and this machine's host name.
Certificate EnsureCertificate(const std::filesystem::path& dataDir, const std::string& address);

}  // namespace Server
