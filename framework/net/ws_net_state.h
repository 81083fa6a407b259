#pragma once

#include <string_view>

namespace Keltrin {

/// How far the link and the login have come. The link sets the states up to `NetworkException`, and
/// `PreferencesParseError`; the application sets the others.
enum class WSNetState {
  None,
  NoNetwork,
  Connecting,
  Connected,
  Closed,
  NetworkException,
  Logining,
  RequestConfiging,
  LoginSuccess,
  LoginFailed_MustDelay,
  NeedUpdate,
  MustUpdate,
  SendLoginError,
  PreferencesParseError,
  ConfigParseError,
};

/// The state's name, as the reconnect window shows it.
std::string_view ToString(WSNetState state);

}  // namespace Keltrin
