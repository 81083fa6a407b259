/*
 * Shortens large amounts by taking off groups of three digits and adding the suffix for the number
 * of groups. The short form leaves few digits and can show decimals; the long form keeps more
 * digits and separates them with commas. Numbers are measured with `GetDigitNumber`, while the
 * text versions count characters and so work on amounts too long for a number type.
 */
#include "framework/util/unit_convert_util.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "framework/util/math_util.h"
#include "framework/util/text_format.h"

namespace Keltrin {
namespace {

// The blank after "aj" and the missing "cz" are part of what players know their amounts by.
constexpr std::string_view kSuffixes[] = {
    "",   "K",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj ", "ak",
    "al", "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay", "az",  "ba",
    "bb", "bc", "bd", "be", "bf", "bg", "bh", "bi", "bj", "bk", "bl", "bm", "bn", "bo", "bp",  "bq",
    "br", "bs", "bt", "bu", "bv", "bw", "bx", "by", "bz", "ca", "cb", "cc", "cd", "ce", "cf",  "cg",
    "ch", "ci", "cj", "ck", "cl", "cm", "cn", "co", "cp", "cq", "cr", "cs", "ct", "cu", "cv",  "cw",
    "cx", "cy", "da", "db", "dc", "dd", "de", "df", "dg", "dh", "di", "dj", "dk", "dl", "dm",  "dn",
    "do", "dp", "dq", "dr", "ds", "dt", "du", "dv", "dw", "dx", "dy"};
constexpr int kLastSuffix = std::size(kSuffixes) - 1;
constexpr int kGroupDigits = 3;

// An infinity becomes the largest double; otherwise, dividing it by ten would never end the loop
// in `GetDigitNumber`.
double Finite(double value) { return std::clamp(value, -DBL_MAX, DBL_MAX); }

struct Scaled {
  double quotient;
  int groups;
};

/// Leaves one to three integer digits.
Scaled ScaleToShortForm(double value) {
  // 1234567 has seven digits, so two groups go and 1.234567 is left for "M". The largest double
  // has 309 digits and gives 102 groups, which is within `kSuffixes`.
  Scaled scaled{Finite(value), std::max(0, UnitConvertUtil::GetDigitNumber(value) - 1) / kGroupDigits};
  for (int i = 0; i < scaled.groups; ++i) scaled.quotient /= 1000;
  return scaled;
}

/// How many groups to take off so that four to six digits are left.
int GroupsOfLongForm(int digitCount) {
  // Seven digits give 6 / 3 - 1 = 1 group and leave four; nine also give 1 and leave six. Up to
  // three digits would give -1, hence the lower limit.
  return std::clamp((digitCount - 1) / kGroupDigits - 1, 0, kLastSuffix);
}

std::string WithSeparators(std::string number, int groups) {
  const int firstDigit = number.starts_with('-') ? 1 : 0;
  // Going from the right keeps the remaining positions valid. Stopping at the first digit turns
  // "-123456" into "-123,456", not "-,123,456".
  for (int at = static_cast<int>(number.size()) - kGroupDigits; at > firstDigit; at -= kGroupDigits) {
    number.insert(at, 1, ',');
  }
  return number.append(kSuffixes[groups]);
}

std::string_view IntegerPart(std::string_view value) { return value.substr(0, value.find('.')); }

}  // namespace

namespace UnitConvertUtil {

std::span<const std::string_view> UnitSuffixs() { return kSuffixes; }

int GetDigitNumber(double value) {
  int count = 0;
  for (value = Finite(value); value > 1; value /= 10) ++count;
  return count;
}

std::string ConvertFloatUnitStr(double value, int decimalNum) {
  const auto [quotient, groups] = ScaleToShortForm(value);
  // 1500 with two decimals is "1.50K", while 12 has no suffix and stays "12". Once there is a
  // suffix, `decimalNum` must be from 0 to 99, or `ToText` throws.
  return TextFormat::ToText(quotient, "f" + std::to_string(groups == 0 ? 0 : decimalNum))
      .append(kSuffixes[groups]);
}

std::string ConvertIntUnitStr(double value) {
  const auto [quotient, groups] = ScaleToShortForm(value);
  return TextFormat::Format("{0}{1}", MathUtil::TruncateToInt(quotient), kSuffixes[groups]);
}

std::string ConvertIntUnit(double value) { return ConvertIntUnitStr(value); }

std::string ConvertUnit(int64_t value) {
  const int groups = GroupsOfLongForm(GetDigitNumber(static_cast<double>(value)));
  const auto divisor = static_cast<float>(std::pow(10.0, kGroupDigits * groups));
  // Rounds up: 1234567 becomes 1234.567, then 1235, and reads "1,235K".
  return WithSeparators(TextFormat::ToText(std::ceil(static_cast<float>(value) / divisor)), groups);
}

std::string ConvertFloatUnit(double value) {
  // 12.5 reads "12.50"; from 1000 on, `ConvertUnit` takes a whole number and no decimals show.
  return value < 1000 ? TextFormat::ToText(Finite(value), "0.00")
                      : ConvertUnit(MathUtil::TruncateToInt(value));
}

}  // namespace UnitConvertUtil

namespace UnitStringConvertUtil {

std::string ConvertUnit(std::string_view value) {
  std::string_view digits = IntegerPart(value);
  const int groups = GroupsOfLongForm(static_cast<int>(digits.size()));
  // The digits are cut off without rounding, so "1234567" reads "1,234K".
  digits.remove_suffix(groups * kGroupDigits);
  return WithSeparators(std::string(digits), groups);
}

std::string ConvertIntUnit(std::string_view value) { return ConvertUnit(value); }

std::string ConvertFloatUnit(std::string_view value) {
  // Up to three integer digits get a fixed ending: "12" becomes "12.00", but "1234" reads "1,234".
  return ConvertUnit(value) + (IntegerPart(value).size() <= kGroupDigits ? ".00" : "");
}

}  // namespace UnitStringConvertUtil

}  // namespace Keltrin
