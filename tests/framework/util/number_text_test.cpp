/*
 * Pins the exact text that numbers turn into, mostly through tables of value and expected result.
 * The first tests cover TextFormat: rounding, placeholders and repair of bad Unicode. The rest
 * cover the unit converters, whose short and long forms shorten large values with suffixes and
 * differ in thresholds and in rounding.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "framework/util/big_integer.h"
#include "framework/util/text_format.h"
#include "framework/util/unit_convert_util.h"

namespace Keltrin {
namespace {

using TextFormat::Format;
using TextFormat::ToText;

TEST(TextFormat, RoundsTheDecimalDigitsWithHalvesAwayFromZero) {
  // Rounding works on the shortest decimal digits, not on the binary value: 1.005 is stored
  // slightly below itself, yet gives 1.01. A negative value that rounds to zero loses its sign, as
  // -0.004 does. The empty format reduces 0.30000000000000004 to 0.3 and writes 1e21 without an
  // exponent.
  const std::tuple<double, const char*, const char*> cases[] = {{1.005, "f2", "1.01"},
                                                                {2.5, "f0", "3"},
                                                                {-2.5, "F0", "-3"},
                                                                {0.5, "f0", "1"},
                                                                {0.04, "f0", "0"},
                                                                {999.995, "f2", "1000.00"},
                                                                {0.005, "f2", "0.01"},
                                                                {0.0095, "f3", "0.010"},
                                                                {-0.004, "f2", "0.00"},
                                                                {0, "f2", "0.00"},
                                                                {1.5, "p0", "150%"},
                                                                {0.285, "p0", "29%"},
                                                                {0, "p0", "0%"},
                                                                {7, "00", "07"},
                                                                {123, "00", "123"},
                                                                {0.5, "0.00", "0.50"},
                                                                {800, "", "800"},
                                                                {0.1 + 0.2, "", "0.3"},
                                                                {1e21, "", "1000000000000000000000"},
                                                                {-1e-7, "", "-0.0000001"},
                                                                {-INFINITY, "f2", "-Infinity"}};
  for (const auto& [value, format, text] : cases) EXPECT_EQ(ToText(value, format), text) << value << format;

  EXPECT_EQ(ToText(0.1f), "0.1");
  // A float is rounded from its own short digits; widened to double first, it would be 2.67499995
  // and give 2.67.
  EXPECT_EQ(ToText(2.675f, "f2"), "2.68");
  // The lowest value has no positive counterpart in 64 bits, so negating it first would overflow.
  EXPECT_EQ(ToText(INT64_MIN), "-9223372036854775808");
}

TEST(TextFormat, FillsPlaceholdersAndRefusesBrokenFormats) {
  // In {{{2}}} the outer pairs are escaped braces around placeholder 2. The inserted "{0}" is not
  // scanned again, so it stays as it is.
  EXPECT_EQ(Format("{1:00}:{0:X2} {{{2}}} {3} {4}{0}", 171, 5, "{0}", true, BigInteger(-9)),
            "05:AB {{0}} True -9171");
  for (const char* broken : {"{1}", "{0", "a}b", "{}", "{-1}", "{0:q}", "{0:f1000}"}) {
    EXPECT_THROW(Format(broken, 1), std::invalid_argument) << broken;
  }
}

TEST(TextFormat, CountsSixteenBitUnitsAndRepairsBadText) {
  // The fish emoji lies outside the basic plane and takes two units: 1 + 1 + 2.
  EXPECT_EQ(TextFormat::Utf16Length("a鱼🐟"), 4u);
  // E9 B1 starts a three-byte character that is cut short; the two bytes together become one
  // replacement mark.
  EXPECT_EQ(TextFormat::ToValidUtf8("a\xFFz\xE9\xB1"), "a\uFFFDz\uFFFD");
  EXPECT_EQ(TextFormat::FromUtf16(std::u16string{u'a', 0xD83D}), "a\uFFFD");
  EXPECT_EQ(TextFormat::Trim("\u3000 a b\r\n\u00A0"), "a b");
}

TEST(UnitConvert, ShortFormKeepsUpToThreeIntegerDigits) {
  // A suffix is taken only above a power of a thousand, not at it: 1,000,000 is still 1000.00K,
  // and one more gives 1.00M. Without a suffix the fraction is dropped, negative values are not
  // shortened, and infinity shows as the largest double. The space after "aj" belongs to the
  // expected text.
  const std::pair<double, const char*> cases[] = {
      {0.4, "0"},           {-5000, "-5000"},      {999, "999"},
      {1000, "1000"},       {1000.5, "1.00K"},     {1234, "1.23K"},
      {1005, "1.01K"},      {999'999, "1000.00K"}, {1'000'000, "1000.00K"},
      {1'000'001, "1.00M"}, {2.5e15, "2.50aa"},    {2e43, "20.00aj "},
      {2e246, "2.00da"},    {DBL_MAX, "179.77du"}, {INFINITY, "179.77du"},
      {NAN, "NaN"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(UnitConvertUtil::ConvertFloatUnitStr(value, 2), text);

  // Whole-number forms cut instead of rounding, so 1999 stays at 1K.
  EXPECT_EQ(UnitConvertUtil::ConvertIntUnitStr(1999), "1K");
  EXPECT_EQ(UnitConvertUtil::ConvertIntUnit(12'345'678), "12M");
  EXPECT_EQ(UnitConvertUtil::UnitSuffixs().size(), 107u);
}

TEST(UnitConvert, LongFormGroupsDigitsAndPutsNoCommaAfterTheSign) {
  // Values up to a million are written in full. Above that, dropped digits round up: INT64_MAX is
  // 9,223.37 steps of aa and shows as 9,224aa.
  const std::pair<int64_t, const char*> cases[] = {{0, "0"},
                                                   {999'999, "999,999"},
                                                   {1'000'000, "1,000,000"},
                                                   {1'234'567, "1,235K"},
                                                   {1'500'000'000, "1,500M"},
                                                   {-100, "-100"},
                                                   {-1500, "-1,500"},
                                                   {INT64_MAX, "9,224aa"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(UnitConvertUtil::ConvertUnit(value), text);
  EXPECT_EQ(UnitConvertUtil::ConvertFloatUnit(12.5), "12.50");
  // The value is first held to the largest 32-bit int, 2,147,483,647, which then rounds up to
  // 2,148M.
  EXPECT_EQ(UnitConvertUtil::ConvertFloatUnit(1e12), "2,148M");

  // The text-based converter cuts where the numeric one rounds up: 1,234K, not 1,235K.
  EXPECT_EQ(UnitStringConvertUtil::ConvertUnit("1234567.89"), "1,234K");
  EXPECT_EQ(UnitStringConvertUtil::ConvertUnit("-100"), "-100");
  // Dropping 318 of the 325 digits takes 106 groups of three and uses up the suffixes, so seven
  // digits remain in front.
  EXPECT_EQ(UnitStringConvertUtil::ConvertUnit(std::string(325, '1')), "1,111,111dy");
  EXPECT_EQ(UnitStringConvertUtil::ConvertIntUnit("123.9"), "123");
  // The fraction is cut and two zeros are written in its place.
  EXPECT_EQ(UnitStringConvertUtil::ConvertFloatUnit("12.5"), "12.00");
  EXPECT_EQ(UnitStringConvertUtil::ConvertFloatUnit("1234.5"), "1,234");
}

}  // namespace
}  // namespace Keltrin
