/*
 * Takes a WebSocket URL apart from left to right, working on views into the caller's string and
 * copying the pieces into the result. The first broken rule throws, with the whole URL quoted in
 * the message.
 */
#include "platform/net/websocket_url.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace Platform {
namespace {

constexpr std::string_view kPlainScheme = "ws://";
constexpr std::string_view kSecureScheme = "wss://";
constexpr std::uint16_t kPlainPort = 80;
constexpr std::uint16_t kSecurePort = 443;

}  // namespace

WebSocketUrl WebSocketUrl::Parse(std::string_view url) {
  const auto require = [url](bool condition, const char* complaint) {
    if (!condition) throw std::invalid_argument("The URL \"" + std::string(url) + "\" " + complaint);
  };

  WebSocketUrl result;
  result.isSecure = url.starts_with(kSecureScheme);
  require(result.isSecure || url.starts_with(kPlainScheme), "begins with neither ws:// nor wss://");
  require(std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; }),
          "holds a blank or a control character");

  std::string_view rest = url.substr(result.isSecure ? kSecureScheme.size() : kPlainScheme.size());
  // Drops the fragment. Without a '#', find gives npos and substr keeps everything.
  rest = rest.substr(0, rest.find('#'));
  std::string_view host = rest.substr(0, rest.find_first_of("/?"));
  result.authority = host;
  result.target = rest.substr(host.size());
  if (!result.target.starts_with('/')) result.target.insert(result.target.begin(), '/');

  result.port = result.isSecure ? kSecurePort : kPlainPort;
  // The colons inside "[::1]" are no port separator, but the last one in "[::1]:90" is.
  if (const auto colon = host.rfind(':'); colon != std::string_view::npos && !host.ends_with(']')) {
    const char* const end = host.data() + host.size();
    // An empty port or one above 65535 sets `ec`; stopping before `end` means that something other
    // than digits follows.
    const auto parsed = std::from_chars(host.data() + colon + 1, end, result.port);
    require(parsed.ec == std::errc() && parsed.ptr == end, "has a bad port");
    host = host.substr(0, colon);
  }
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  require(!host.empty(), "names no host");
  result.host = host;
  return result;
}

}  // namespace Platform
