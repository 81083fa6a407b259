/*
 * Turns a link or login state into fixed text spelled like its enumerator. The views point at
 * string literals, so they stay valid after the call and nobody has to free them.
 */
#include "framework/net/ws_net_state.h"

namespace Keltrin {

std::string_view ToString(WSNetState state) {
  switch (state) {
    case WSNetState::None: return "None";
    case WSNetState::NoNetwork: return "NoNetwork";
    case WSNetState::Connecting: return "Connecting";
    case WSNetState::Connected: return "Connected";
    case WSNetState::Closed: return "Closed";
    case WSNetState::NetworkException: return "NetworkException";
    case WSNetState::Logining: return "Logining";
    case WSNetState::RequestConfiging: return "RequestConfiging";
    case WSNetState::LoginSuccess: return "LoginSuccess";
    case WSNetState::LoginFailed_MustDelay: return "LoginFailed_MustDelay";
    case WSNetState::NeedUpdate: return "NeedUpdate";
    case WSNetState::MustUpdate: return "MustUpdate";
    case WSNetState::SendLoginError: return "SendLoginError";
    case WSNetState::PreferencesParseError: return "PreferencesParseError";
    case WSNetState::ConfigParseError: return "ConfigParseError";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer; the result
  // is then an empty view. With no default label, a compiler can warn about an enumerator that has
  // no case.
  return {};
}

}  // namespace Keltrin
