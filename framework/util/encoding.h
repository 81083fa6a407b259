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

/// For readers of text files, whose first line an editor may have marked.
inline std::string_view WithoutByteOrderMark(std::string_view text) {
  const std::string_view mark = EncodeConst::UTF8.preamble;
  return text.substr(text.starts_with(mark) ? mark.size() : 0);
}

}  // namespace Keltrin
