/*
 * Compares the big number types with Boost's integers on pseudo-random operands, then pins edge
 * cases by hand. Operands pass from Boost to the tested types as decimal text, and results are
 * mostly compared as text too, so neither side depends on the other's word layout. For decimals
 * the Boost side is a whole number of small units, 10^-30 for the operands, which keeps its
 * arithmetic exact until a division. The seeds are constants, so a failing round comes back on the
 * next run.
 */
#include <gmock/gmock.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <random>

#include "framework/util/big_decimal.h"
#include "tests/support/thrown.h"

namespace Keltrin {
namespace {

using Reference =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;
using Testing::MessageThrownBy;

/// Up to six words, most of them at the edges where carries and quotient guesses go wrong.
Reference RandomInteger(std::mt19937& random) {
  constexpr uint32_t kEdgeWords[] = {0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};
  Reference value = 0;
  // Zero words give 0. Leading words may be 0 as well, so a value can be shorter than the number
  // of words drawn.
  for (unsigned words = random() % 7; words > 0; --words) {
    value = (value << 32) + (random() % 3 == 0 ? random() : kEdgeWords[random() % std::size(kEdgeWords)]);
  }
  // Expression templates are off, so -value is a Reference like value and both arms have one type.
  return random() % 2 == 0 ? value : -value;
}

TEST(BigInteger, AgreesWithBoostOnRandomOperands) {
  std::mt19937 random(1);
  for (int round = 0; round < 3000; ++round) {
    const Reference x = RandomInteger(random), y = RandomInteger(random);
    const BigInteger a(x.str()), b(y.str());
    // 0 to 129 covers no shift, shifts by whole words such as 32 and 128, and 129, which is four
    // words and one bit.
    const int shift = random() % 130;
    const Reference power = Reference(1) << shift;
    SCOPED_TRACE(x.str() + ", " + y.str() + ", " + std::to_string(shift));

    // Boost divides towards zero, while a right shift rounds down, hence the correction for
    // negative x: -5 >> 2 is (-5 - 4 + 1) / 4 = -2. The CompareTo row also requires exactly -1, 0
    // or 1, not just the right sign.
    std::vector<std::pair<BigInteger, Reference>> results = {
        {a + b, x + y},
        {a - b, x - y},
        {a * b, x * y},
        {-a, -x},
        {~a, -x - 1},
        {a & b, x & y},
        {a | b, x | y},
        {a ^ b, x ^ y},
        {a << shift, x * power},
        {a >> shift, (x < 0 ? x - power + 1 : x) / power},
        {a.Pow(shift % 4), pow(x, shift % 4)},
        {a.CompareTo(b), Reference(x - y).sign()}};
    // Quotients are cut towards zero and the remainder takes the dividend's sign: -7 / 2 is -3
    // with remainder -1. Zero divisors are left out here and tested under Refusals.
    if (y != 0) results.insert(results.end(), {{a / b, x / y}, {a % b, x % y}});
    for (size_t i = 0; i < results.size(); ++i) {
      ASSERT_EQ(results[i].first.ToString(), results[i].second.str()) << "operation " << i;
      // Equality with a freshly parsed number also catches a result that prints correctly but does
      // not compare equal.
      ASSERT_TRUE(results[i].first == BigInteger(results[i].second.str())) << "operation " << i;
    }
  }
}

// These forms are not symmetric: a minus sign is read in base 16 but not written, so -255 gives
// "ff". ToHexString shows the words instead, two of them for -1. The byte constructor takes the
// highest byte first, whereas GetDataAsString lists the lowest first.
TEST(BigInteger, TextAndByteForms) {
  EXPECT_EQ(BigInteger(" 12345678901234567890123\t").ToString(), "12345678901234567890123");
  EXPECT_EQ(BigInteger("-0").ToString(), "0");
  EXPECT_TRUE(BigInteger("-").IsZero());
  EXPECT_EQ(BigInteger("-fF", 16).ToString(), "-255");
  EXPECT_EQ(BigInteger(-255).ToString(16), "ff");
  EXPECT_EQ((BigInteger(1) << 32).ToHexString(), "100000000");
  EXPECT_EQ(BigInteger(-1).ToHexString(), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(BigInteger(std::vector<uint8_t>{0xFF, 0, 0, 0, 1}).ToHexString(), "FF00000001");
  EXPECT_EQ(BigInteger(5).GetDataAsString(), "5 0 0 0 ");
  EXPECT_EQ(BigInteger("100").GetHashCode(), BigInteger(100).GetHashCode());
  EXPECT_EQ(BigInteger::ToInt64(BigInteger("-9223372036854775808")), INT64_MIN);
  EXPECT_EQ(BigInteger::ToUInt64(UINT64_MAX), UINT64_MAX);
}

TEST(DigitsArray, UsedWordsAndInPlaceShifts) {
  using Word = DigitsArray::Word;
  constexpr Word F = DigitsArray::AllBits;
  // Words run from lowest to highest. Zero words at the top are dropped down to one word; a
  // negative number keeps one all-ones word above the rest, so {F, F, F} uses 2 and {5,
  // 0x80000000, F} uses all 3.
  const std::pair<std::vector<Word>, int> used[] = {
      {{0, 0, 0}, 1}, {{7, 1, 0}, 2}, {{F, F, F}, 2}, {{0, F, F}, 2}, {{5, 0x80000000, F}, 3}};
  for (const auto& [words, count] : used) {
    DigitsArray digits(2);
    digits.CopyFrom(words, 0, 0, 3);
    digits.ResetDataUsed();
    EXPECT_EQ(digits.DataUsed(), count) << words[0] << " " << words[1];
    EXPECT_EQ(digits[7], words[2]);  // the sign above the used words
  }

  Word buffer[] = {0x80000001, 0x40000000, 0};
  // 33 is one word and one bit: the low word moves up and becomes 2, and its top bit carries into
  // the next, 0x40000000 * 2 + 1 = 0x80000001. The buffer has a set length, so bits pushed past
  // its end are lost.
  EXPECT_EQ(DigitsArray::ShiftLeft(buffer, 33), 3);
  EXPECT_THAT(buffer, testing::ElementsAre(0, 2, 0x80000001));
  EXPECT_EQ(DigitsArray::ShiftLeft(buffer, 1), 3);
  EXPECT_THAT(buffer, testing::ElementsAre(0, 4, 2));  // the top bit fell off
  // 35 is one word and three bits. The words 4 and 2 remain; 4 >> 3 is 0, and the low bits of 2
  // come down as 0x40000000.
  EXPECT_EQ(DigitsArray::ShiftRight(buffer, 35), 1);
  EXPECT_THAT(buffer, testing::ElementsAre(0x40000000, 0, 0));
  // Everything is shifted out, yet the used count stays at 1, as it does for zero above.
  EXPECT_EQ(DigitsArray::ShiftRight(buffer, 31), 1);
  EXPECT_THAT(buffer, testing::ElementsAre(0, 0, 0));

  // The value is 3 * 2^31, so 65 more bits make 3 * 2^96: three zero words and then a 3. Unlike
  // the buffer above, the array grows to hold it.
  DigitsArray grown(std::vector<Word>{0x80000000, 1});
  grown.ShiftLeftWithoutOverflow(65);
  EXPECT_EQ(grown.DataUsed(), 4);
  EXPECT_FALSE(grown.IsNegative());
  Word out[5] = {};
  grown.CopyTo(out, 1, grown.Count() - 1);
  EXPECT_THAT(out, testing::ElementsAre(0, 0, 0, 0, 3));
  // Four words from index 2 would need six places, and out has five.
  EXPECT_THROW(grown.CopyTo(out, 2, 4), std::out_of_range);
}

TEST(BigInteger, Refusals) {
  // Braces keep this an expression; BigInteger(text) as a statement would declare a variable named
  // text and test nothing of the sort.
  for (const char* text : {"+1", "12a", "", "  ", "1 2"})
    EXPECT_THROW(BigInteger{text}, std::out_of_range) << text;
  EXPECT_THROW(BigInteger(1).ToString(37), std::out_of_range);
  EXPECT_THROW(BigInteger(1) % 0, std::domain_error);
  EXPECT_THROW(BigInteger::Pow(2, -1), std::out_of_range);
  // 2^31 is one more than the largest int32_t.
  EXPECT_THROW(BigInteger::ToInt32(1u << 31), std::overflow_error);
  EXPECT_THROW(BigInteger::ToUInt16(-1), std::overflow_error);
}

Reference Ten(unsigned exponent) { return pow(Reference(10), exponent); }

/// `units` of 10^-places as text, with its trailing zeros or without.
std::string DecimalText(const Reference& units, unsigned places, bool isTrimmed) {
  // Adding 10^places puts a 1 in front that keeps the leading zeros and is then cut off. For -1050
  // with 3 places, 50 + 1000 gives "1050", then "050", trimmed to "05", and the result is "-1.05".
  // With 0 places the fraction is empty and no point is written.
  std::string fraction = Reference(abs(units) % Ten(places) + Ten(places)).str().substr(1);
  while (isTrimmed && fraction.ends_with('0')) fraction.pop_back();
  // The sign is written separately because the whole part may be 0, as in "-0.5".
  return (units < 0 ? "-" : "") + Reference(abs(units) / Ten(places)).str() +
         (fraction.empty() ? "" : "." + fraction);
}

TEST(BigDecimal, AgreesWithBoostOnRandomOperands) {
  constexpr unsigned kPlaces = 30;
  std::mt19937 random(2);
  for (int round = 0; round < 300; ++round) {
    const unsigned xPlaces = random() % kPlaces, yPlaces = random() % kPlaces;
    Reference x = RandomInteger(random), y = RandomInteger(random);
    // The operands keep their trailing zeros, so the results show whether the arithmetic trims
    // them. The text must be made before the scaling below, which changes the unit of x and y.
    const BigDecimal a = DecimalText(x, xPlaces, false), b = DecimalText(y, yPlaces, false);
    // 15 with one place becomes 15 * 10^29, still 1.5 but now counted in units of 10^-30.
    x *= Ten(kPlaces - xPlaces);
    y *= Ten(kPlaces - yPlaces);
    SCOPED_TRACE(a.ToString() + ", " + b.ToString());

    ASSERT_EQ((a + b).ToString(), DecimalText(x + y, kPlaces, true));
    ASSERT_EQ((a - b).ToString(), DecimalText(x - y, kPlaces, true));
    ASSERT_EQ((a * b).ToString(), DecimalText(x * y, 2 * kPlaces, true));
    // ^ is a power here, not an exclusive or; a cube needs three times the places.
    ASSERT_EQ((a ^ 3).ToString(), DecimalText(x * x * x, 3 * kPlaces, true));
    ASSERT_EQ(a < b, x < y);
    // Rounds half away from zero: half a hundredth, 5 * 10^27 units, is added with the sign of x,
    // then the division cuts to hundredths.
    ASSERT_EQ(BigDecimal::round(a.ToString(), 2),
              DecimalText((x + x.sign() * 5 * Ten(kPlaces - 3)) / Ten(kPlaces - 2), 2, false));
    if (y != 0) {
      // Quotients are cut, not rounded, after 100 places.
      ASSERT_EQ((a / b).ToString(), DecimalText(x * Ten(100) / y, 100, true));
    }
  }
}

TEST(BigDecimal, OddOperandsGiveTheirFixedResults) {
  using D = BigDecimal;
  const std::pair<BigDecimal, std::string> cases[] = {{D(0.1) + 0.2, "0.3"},
                                                      {D("1.10") + "+002.90", "4"},
                                                      {D("") - "5.", "-5"},
                                                      {D("1x") + 1, "0." + std::string(100, '0')},
                                                      {D("-") / 0, "0"},
                                                      {D("7.9") % "2.5", "1"},
                                                      {D(-10) % 5, "-0"},
                                                      {D(10) % "0.5", "0"},
                                                      {D(10) % "1000000000000000000", "0"},
                                                      {D(2) ^ -1, "0"},
                                                      {D(0) ^ 0, "1"},
                                                      {D("") ^ 0, "0"},
                                                      {D("1.0") ^ "999999999999", "1"},
                                                      {D::round("9.995", 2), "10.00"},
                                                      {D::round("-2.345", 2), "-2.35"},
                                                      {D::round("7", -1), "7"},
                                                      {D::round("x", 1), "0.0"}};
  // Compared as text, so the minus of "-0", the zeros of "10.00" and the hundred zeros belong to
  // the expected results.
  for (const auto& [result, text] : cases) EXPECT_EQ(result.ToString(), text);

  EXPECT_TRUE(D(".5") == "0.50");
  // == compares values, whereas Equals also tells 1.50 from 1.5.
  EXPECT_FALSE(D("1.50").Equals("1.5"));
  EXPECT_TRUE(D("1x") == 5);
  // The 9 stands in the 101st place, beyond what the comparison looks at.
  EXPECT_TRUE(D("1." + std::string(100, '0') + "9") == 1);
  EXPECT_EQ(D("-12").toLong(), -12);
  EXPECT_THROW(D("1.5").toInt(), std::out_of_range);
  EXPECT_ANY_THROW(D() + 1);
  EXPECT_EQ(MessageThrownBy([] { D(1) / "0.0"; }), "Division By ZERO");
  EXPECT_EQ(MessageThrownBy([] { D(1) % ""; }), "Divide By ZERO");
}

}  // namespace
}  // namespace Keltrin
