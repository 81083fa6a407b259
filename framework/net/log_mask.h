#pragma once

#include <string>
#include <string_view>

namespace Keltrin {

/// What a log line shows in place of a secret.
inline constexpr std::string_view kMaskedSecret = "***";

/// `text` with the values of the JSON keys "firebase_token" and "purchaseToken" masked, for the log. It works
/// on the bare text, so it also covers JSON that is cut short or quoted inside another JSON string.
std::string MaskSecrets(std::string_view text);

}  // namespace Keltrin
