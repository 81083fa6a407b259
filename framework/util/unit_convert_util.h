#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// Amounts with one suffix for each factor of 1000: K, M, B, T, then "aa", "ab" and so on. An infinite amount
/// shows as the largest finite one.
namespace Keltrin::UnitConvertUtil {

/// By the number of thousands taken off; the first is empty.
std::span<const std::string_view> UnitSuffixs();

/// The number of integer digits, except that an exact power of ten counts one less, and 1 or below none.
int GetDigitNumber(double value);

/// The form of coin and reward texts: up to 1000 a whole number, above it "2.50K".
std::string ConvertFloatUnitStr(double value, int decimalNum = 2);

/// The same without decimals, cut toward zero: 1500 is "1K".
std::string ConvertIntUnitStr(double value);
std::string ConvertIntUnit(double value);

/// In full up to a million, above it four to six digits, rounded up: 1234567 is "1,235K".
std::string ConvertUnit(int64_t value);

/// Two decimals below 1000, else `ConvertUnit` of the value as a 32-bit integer.
std::string ConvertFloatUnit(double value);

}  // namespace Keltrin::UnitConvertUtil

/// The same suffixes for amounts that come as decimal text. Digits are cut off, never rounded.
namespace Keltrin::UnitStringConvertUtil {

/// "1234567.89" is "1,234K".
std::string ConvertUnit(std::string_view value);
std::string ConvertIntUnit(std::string_view value);
/// An integer part of fewer than four characters is followed by ".00", whatever its decimals were.
std::string ConvertFloatUnit(std::string_view value);

}  // namespace Keltrin::UnitStringConvertUtil
