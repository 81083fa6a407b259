#pragma once

#include <string>
#include <string_view>

#include "framework/prelude.h"

namespace Keltrin::ColorUtil {

/// Reads "#" with 3, 4, 6 or 8 hexadecimal digits, or a basic colour name. Anything else is logged as an
/// error and leaves `color` as it is.
bool HtmlParseColor(std::string_view htmlStr, Color& color);

/// "RRGGBBAA", without "#". A channel outside 0 to 1 gives more digits.
std::string ColorToHex(const Color& color);

/// The reverse, from the first eight characters; throws std::invalid_argument unless they are hexadecimal.
Color HexToColor(std::string_view hex);

}  // namespace Keltrin::ColorUtil
