#pragma once

#include <string>
#include <string_view>

#include "platform/codec/codec_error.h"

/// RFC 4648 with "+", "/" and "=" padding.
namespace Platform::Base64 {

/// One line, however long.
std::string Encode(std::string_view bytes);

/// Skips blanks, tabs and line breaks; refuses anything else that is out of place.
std::string Decode(std::string_view text);

}  // namespace Platform::Base64
