#pragma once

#include <optional>
#include <string>

#include "framework/util/json_record.h"

namespace Keltrin {

/// The account that a sign-in reports, as the JSON payload of `ChannelRawMsg::OnLoginBindToken`.
struct FirebaseUserInfo {
  bool isSuccess = false;
  std::string type;  ///< "facebook" or "google".
  std::string id;
  std::string nick;
  std::optional<std::string> icon;  ///< A picture's address.
  std::string sex;
  std::string mobile;
  std::string email;
  std::string
      firebase_token;  ///< The push token. Pass any text that holds it through `MaskSecrets` to log it.

  JSON_RECORD(isSuccess, type, id, nick, icon, sex, mobile, email, firebase_token)
};

}  // namespace Keltrin
