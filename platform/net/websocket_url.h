#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

/// A "ws:" or "wss:" URL taken apart.
struct WebSocketUrl {
  /// Throws `std::invalid_argument` for any other scheme, a missing host, a bad port or a blank.
  static WebSocketUrl Parse(std::string_view url);

  bool isSecure = false;
  std::string authority;  ///< Host and port as written, for the Host header.
  std::string host;       ///< An IPv6 address comes without its brackets.
  std::uint16_t port = 0;
  std::string target;  ///< Path and query; at least "/".
};

}  // namespace Platform
