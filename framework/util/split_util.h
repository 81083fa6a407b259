#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/util/ordered_map.h"

/// Readers of the bracketed lists and dictionaries in table cells. Parts are trimmed; empty ones remain.
namespace Keltrin::SplitUtil {

using Parts = std::vector<std::string>;

/// The untrimmed pieces between separators: always one more than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// "[a, b, c]"
Parts SplitOneArray(std::string_view parserStr);

/// "[a,b][c,d]". Here and below, an empty text throws std::out_of_range.
std::vector<Parts> SplitTwoArray(std::string_view parserStr);

/// "{a,1}{b,2}"
std::vector<Parts> SplitDictionaryTwoArray(std::string_view parserStr);

/// A group without a value, or a repeated key, throws std::invalid_argument.
OrderedMap<std::string, std::string> SplitDictionary(std::string_view parserStr);

}  // namespace Keltrin::SplitUtil

namespace Keltrin::TextUtil {

/// True when the text holds anything but ASCII letters and digits.
bool IsIllegalText(std::string_view text);

}  // namespace Keltrin::TextUtil
