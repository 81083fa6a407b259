#pragma once

#include <string>
#include <string_view>

namespace Keltrin {

/// Turns text into bytes and back. Bytes travel in `std::string`, as text does.
struct Encoding {
  /// What a writer of files puts in front. The two conversions neither add nor remove it.
  std::string_view preamble;

  std::string (*GetBytes)(std::string_view text);
  /// Malformed input becomes U+FFFD.
  std::string (*GetString)(std::string_view bytes);
};

namespace EncodeConst {

extern const Encoding UTF8;
extern const Encoding UTF8_NoBOM;

}  // namespace EncodeConst

}  // namespace Keltrin
