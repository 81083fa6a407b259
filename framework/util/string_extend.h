#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/util/split_util.h"
#include "platform/core/payload.h"

/// Lenient readers of values in text: what does not parse, or does not fit its type, gives 0.
namespace Keltrin::StringExtend {

inline constexpr std::string_view BoolTrueStr1 = "true";
inline constexpr std::string_view BoolTrueStr2 = "TRUE";

/// Nothing unless the whole text is a number of the type. White space around it and a sign are allowed; a
/// float or double may also have an exponent, and commas between its integer digits.
template <class T>
std::optional<T> TryParse(std::string_view str);

inline float ToFloat(std::string_view str) { return TryParse<float>(str).value_or(0); }
inline double ToDouble(std::string_view str) { return TryParse<double>(str).value_or(0); }
inline uint8_t ToByte(std::string_view str) { return TryParse<uint8_t>(str).value_or(0); }
inline int8_t ToSByte(std::string_view str) { return TryParse<int8_t>(str).value_or(0); }
inline int16_t ToShort(std::string_view str) { return TryParse<int16_t>(str).value_or(0); }
inline uint16_t ToUShort(std::string_view str) { return TryParse<uint16_t>(str).value_or(0); }
inline int32_t ToInt(std::string_view str) { return TryParse<int32_t>(str).value_or(0); }
inline uint32_t ToUInt(std::string_view str) { return TryParse<uint32_t>(str).value_or(0); }
inline int64_t ToLong(std::string_view str) { return TryParse<int64_t>(str).value_or(0); }
inline uint64_t ToULong(std::string_view str) { return TryParse<uint64_t>(str).value_or(0); }
inline bool ToBool(std::string_view str) { return str == BoolTrueStr1 || str == BoolTrueStr2; }

inline auto ToSplitOneArray(std::string_view str) { return SplitUtil::SplitOneArray(str); }
inline auto ToSplitTwoArray(std::string_view str) { return SplitUtil::SplitTwoArray(str); }
inline auto ToDictionary(std::string_view str) { return SplitUtil::SplitDictionary(str); }

/// By a table's type name, from "float" and "sbyte" to "ulong", "bool" and "string"; empty for any other.
Platform::Payload ToValueByType(std::string_view str, std::string_view type);

}  // namespace Keltrin::StringExtend
