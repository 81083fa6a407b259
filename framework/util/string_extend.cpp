/*
 * Parses trimmed text into numbers and, given a type name, packs the result into a
 * `Platform::Payload`. `TryParse` is strict and reports failure; the header's readers turn that
 * failure into 0, and `ToValueByType` picks one of them by name. Nothing here keeps state.
 */
#include "framework/util/string_extend.h"

#include <algorithm>
#include <charconv>

#include "framework/util/text_format.h"

namespace Keltrin::StringExtend {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Commas go only in front of the point or exponent: "1,234.5" becomes "1234.5", but "1.2,5" keeps
// its comma and fails to parse.
std::string WithoutGroupSeparators(std::string_view number) {
  const size_t integerEnd = std::min(number.find_first_of(".eE"), number.size());
  std::string plain(number.substr(0, integerEnd));
  std::erase(plain, ',');
  return plain.append(number.substr(integerEnd));
}

}  // namespace

template <class T>
std::optional<T> TryParse(std::string_view str) {
  str = TextFormat::Trim(str);
  const bool isNegative = str.starts_with('-');
  if (isNegative || str.starts_with('+')) str.remove_prefix(1);
  // `from_chars` would also accept "inf", "nan" or a second minus, so a digit or a point must come
  // next.
  if (str.empty() || !(IsDigit(str.front()) || str.front() == '.')) return std::nullopt;

  std::string number = std::is_floating_point_v<T> ? WithoutGroupSeparators(str) : std::string(str);
  const bool isZero = number.find_first_not_of('0') == number.npos;
  // The minus returns before parsing so that the lowest value fits: -128 is an int8_t, 128 is not.
  // "-0" goes without it, because an unsigned parse accepts no minus.
  if (isNegative && !isZero) number.insert(0, "-");

  T value{};
  const char* end = number.data() + number.size();
  const auto result = std::from_chars(number.data(), end, value);
  if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  return value;
}

// The template's body is visible only here, so a type not listed below does not link.
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);
template std::optional<int8_t> TryParse(std::string_view);
template std::optional<uint8_t> TryParse(std::string_view);
template std::optional<int16_t> TryParse(std::string_view);
template std::optional<uint16_t> TryParse(std::string_view);
template std::optional<int32_t> TryParse(std::string_view);
template std::optional<uint32_t> TryParse(std::string_view);
template std::optional<int64_t> TryParse(std::string_view);
template std::optional<uint64_t> TryParse(std::string_view);

// "bool" and "string" take the text untrimmed, so " true" is false.
Platform::Payload ToValueByType(std::string_view str, std::string_view type) {
  if (type == "float") return ToFloat(str);
  if (type == "double") return ToDouble(str);
  if (type == "byte") return ToByte(str);
  if (type == "sbyte") return ToSByte(str);
  if (type == "short") return ToShort(str);
  if (type == "ushort") return ToUShort(str);
  if (type == "int") return ToInt(str);
  if (type == "uint") return ToUInt(str);
  if (type == "long") return ToLong(str);
  if (type == "ulong") return ToULong(str);
  if (type == "bool") return ToBool(str);
  if (type == "string") return str;
  return {};
}

}  // namespace Keltrin::StringExtend
