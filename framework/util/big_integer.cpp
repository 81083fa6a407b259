/*
 * Does signed arithmetic of any size on two's complement words, lowest word first. Addition,
 * subtraction and the bitwise operations work on those words directly, while multiplication,
 * division, left shift and printing in a radix take magnitudes and put the sign back afterwards.
 * The word loops run past the shorter operand, so reads beyond its own words must give its sign
 * fill. Comparison, equality and hashing look at used words only and so depend on ResetDataUsed
 * having been called after a change.
 */
#include "framework/util/big_integer.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/util/text_format.h"

namespace Keltrin {
namespace {

using Word = DigitsArray::Word;
using Words = std::vector<Word>;

constexpr int kWordBits = DigitsArray::DataSizeBits;
constexpr std::string_view kDigitCharacters = "0123456789abcdefghijklmnopqrstuvwxyz";

/// Two words more than the longer side hold any sum. A subtraction adds the inverted right side and one.
DigitsArray Sum(const DigitsArray& left, const DigitsArray& right, bool subtracts) {
  DigitsArray sum(std::max(left.DataUsed(), right.DataUsed()) + 1);
  // For 5 - 7 the lowest word is 5 + FFFFFFF8 + 1 = FFFFFFFE and the words above fill with Fs,
  // which is -2. The carry out of the top word is dropped.
  uint64_t carry = subtracts ? 1 : 0;
  for (int i = 0; i < sum.Count(); ++i) {
    carry += uint64_t{left[i]} + (subtracts ? ~right[i] : right[i]);
    sum[i] = static_cast<Word>(carry);
    carry >>= kWordBits;
  }
  sum.ResetDataUsed();
  return sum;
}

/// Word by word over the longer side. The word above it takes the combined signs too, so that negative sides
/// act as endless two's complement.
template <class Combine>
DigitsArray CombineWords(const DigitsArray& left, const DigitsArray& right, Combine combine) {
  const int used = std::max(left.DataUsed(), right.DataUsed());
  DigitsArray result(used, used);
  for (int i = 0; i < result.Count(); ++i) result[i] = combine(left[i], right[i]);
  result.ResetDataUsed();
  return result;
}

/// -x - 1: every stored word inverted, so the sign turns too.
DigitsArray Complement(const DigitsArray& value) {
  DigitsArray result(value.Count() - 1, value.Count() - 1);
  for (int i = 0; i < result.Count(); ++i) result[i] = ~value[i];
  result.ResetDataUsed();
  return result;
}

/// One word more than the used ones, since the negated lowest number needs it.
DigitsArray Negated(const DigitsArray& value) {
  DigitsArray result(value.DataUsed() + 1, value.DataUsed() + 1);
  // The starting carry is the one in ~x + 1. For zero it runs through every word and falls off the
  // top, leaving zero.
  uint64_t carry = 1;
  for (int i = 0; i < result.Count(); ++i) {
    carry += Word{~value[i]};
    result[i] = static_cast<Word>(carry);
    carry >>= kWordBits;
  }
  result.ResetDataUsed();
  return result;
}

DigitsArray NegatedIf(bool negates, const DigitsArray& value) { return negates ? Negated(value) : value; }
DigitsArray Magnitude(const DigitsArray& value) { return NegatedIf(value.IsNegative(), value); }

/// Of two numbers that are not negative.
DigitsArray MultiplyMagnitudes(const DigitsArray& left, const DigitsArray& right) {
  const int leftUsed = left.DataUsed(), rightUsed = right.DataUsed();
  DigitsArray product(leftUsed + rightUsed, leftUsed + rightUsed);
  const DigitsArray& sums = product;
  for (int i = 0; i < leftUsed; ++i) {
    uint64_t carry = 0;
    for (int j = 0; j < rightUsed; ++j) {
      // Cannot overflow: the largest product plus a full word from the rows before and a full
      // carry is exactly 2^64 - 1. The product must start as zeros, since each row adds to what is
      // there.
      carry += uint64_t{left[i]} * right[j] + sums[i + j];
      product[i + j] = static_cast<Word>(carry);
      carry >>= kWordBits;
    }
    product[i + rightUsed] = static_cast<Word>(carry);
  }
  product.ResetDataUsed();
  return product;
}

// Multiplies a number, stored lowest word first, by the factor and adds the addend. An empty list
// stands for zero and stays empty while only zeros come in, so leading zeros cost no words.
void MultiplyAndAdd(Words& magnitude, Word factor, Word addend) {
  uint64_t carry = addend;
  for (Word& word : magnitude) {
    carry += uint64_t{word} * factor;
    word = static_cast<Word>(carry);
    carry >>= kWordBits;
  }
  if (carry != 0) magnitude.push_back(static_cast<Word>(carry));
}

/// Divides a number that is not negative in place and gives the remainder.
Word DivideByWord(DigitsArray& magnitude, Word divisor) {
  const DigitsArray& dividend = magnitude;
  uint64_t remainder = 0;
  for (int i = dividend.DataUsed(); i-- > 0;) {
    // The remainder stays below the divisor, so each quotient fits one word. The divisor must not
    // be zero; both callers make sure of that first.
    remainder = remainder << kWordBits | dividend[i];
    magnitude[i] = static_cast<Word>(remainder / divisor);
    remainder %= divisor;
  }
  magnitude.ResetDataUsed();
  return static_cast<Word>(remainder);
}

// Both parts are magnitudes; Divide and Modulus add the signs.
struct Division {
  DigitsArray quotient;
  DigitsArray remainder;
};

/// Long division of the magnitudes, a word at a time. Both are first shifted until the divisor's top bit is
/// set: a quotient word guessed from the leading words is then at most two too large.
Division DivideMagnitudes(const DigitsArray& left, const DigitsArray& right) {
  if (right.IsZero()) throw std::domain_error("Attempted to divide by zero");
  DigitsArray dividend = Magnitude(left);
  DigitsArray divisor = Magnitude(right);
  if (divisor.DataUsed() == 1) {
    const Word remainder = DivideByWord(dividend, divisor[0]);
    return {dividend, DigitsArray(std::span(&remainder, 1))};
  }

  // Shifting both sides alike leaves the quotient unchanged but enlarges the remainder, which is
  // shifted back at the end.
  const int shift = std::countl_zero(std::as_const(divisor)[divisor.DataUsed() - 1]);
  dividend.ShiftLeftWithoutOverflow(shift);
  divisor.ShiftLeftWithoutOverflow(shift);
  const int top = divisor.DataUsed() - 1;

  DigitsArray quotient(dividend.DataUsed(), dividend.DataUsed());
  DigitsArray remainder(1, 1);
  for (int i = dividend.DataUsed(); i-- > 0;) {
    // Brings down the next dividend word, as in division by hand. The remainder was below the
    // divisor, so it now has at most one word more.
    remainder.ShiftLeftWithoutOverflow(kWordBits);
    remainder[0] = dividend[i];
    remainder.ResetDataUsed();
    const uint64_t leading =
        uint64_t{std::as_const(remainder)[top + 1]} << kWordBits | std::as_const(remainder)[top];
    // The cap is needed because the leading words can give more than a word holds. In decimal
    // digits, 523 / 58 guesses 52 / 5 = 10, capped to 9, which is right.
    Word guess = static_cast<Word>(std::min<uint64_t>(leading / divisor[top], DigitsArray::AllBits));

    remainder = Sum(remainder, MultiplyMagnitudes(divisor, DigitsArray(std::span(&guess, 1))), true);
    // The guess is never too small, so it only ever needs lowering. In decimal digits, 400 / 59
    // guesses 40 / 5 = 8 and leaves 400 - 472 = -72; adding 59 twice gives 46 and a guess of 6.
    for (; remainder.IsNegative(); --guess) remainder = Sum(remainder, divisor, false);
    quotient[i] = guess;
  }
  quotient.ResetDataUsed();
  remainder.ShiftRight(shift);
  return {quotient, remainder};
}

void CheckRadix(int radix) {
  if (radix < 2 || radix > static_cast<int>(kDigitCharacters.size())) {
    throw std::out_of_range("radix: must lie between 2 and 36");
  }
}

int CheckedShift(int shiftCount) {
  if (shiftCount < 0) throw std::out_of_range("shiftCount: must not be negative");
  return shiftCount;
}

template <class T>
T Narrow(const BigInteger& value, const DigitsArray& digits) {
  if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
    throw std::overflow_error(value.ToString() + " does not fit the integer type");
  }
  // After the range check the two lowest words hold the whole value in two's complement, so the
  // cast drops only sign fill: -5 as int16_t goes from FFFFFFFB to FFFB.
  return static_cast<T>(uint64_t{digits[1]} << kWordBits | digits[0]);
}

}  // namespace

BigInteger::BigInteger(uint64_t bits, bool isNegative) : m_digits(3) {
  // The fill tells apart numbers with the same 64 bits: -1 and the largest uint64_t are both all
  // ones below it.
  const Word fill = isNegative ? DigitsArray::AllBits : 0;
  m_digits[0] = static_cast<Word>(bits);
  m_digits[1] = static_cast<Word>(bits >> kWordBits);
  m_digits[2] = m_digits[3] = fill;
  m_digits.ResetDataUsed();
}

BigInteger::BigInteger(std::string_view digits, int radix) : BigInteger() {
  CheckRadix(radix);
  digits = TextFormat::Trim(digits);
  if (digits.empty()) throw std::out_of_range("digits: the text is empty");
  const bool isNegative = digits.front() == '-';

  Words magnitude;
  for (const char character : TextFormat::ToLower(digits.substr(isNegative ? 1 : 0))) {
    const size_t digit = kDigitCharacters.find(character);
    // A character that is not in the table gives npos, which is above any radix, so this one check
    // also refuses a leading "+" or an inner blank.
    if (digit >= static_cast<size_t>(radix)) {
      throw std::out_of_range(TextFormat::Format("digits: not a number in radix {0}", radix));
    }
    MultiplyAndAdd(magnitude, radix, static_cast<Word>(digit));
  }
  m_digits = NegatedIf(isNegative, DigitsArray(magnitude));
}

BigInteger::BigInteger(std::span<const uint8_t> bytes) : BigInteger() {
  Words magnitude;
  // The bytes 01 02 give 1 * 256 + 2 = 258, and a single FF gives 255 rather than -1.
  for (const uint8_t byte : bytes) MultiplyAndAdd(magnitude, 0x100, byte);
  m_digits = DigitsArray(magnitude);
}

std::string BigInteger::ToString(int radix) const {
  CheckRadix(radix);
  DigitsArray magnitude = Magnitude(m_digits);
  std::string text;
  // Digits come out lowest first, so the sign goes on last and the reversal puts it in front: -42
  // builds up as "24-". Looping at least once makes zero print as "0".
  do {
    text += kDigitCharacters[DivideByWord(magnitude, radix)];
  } while (!magnitude.IsZero());
  if (IsNegative() && radix == 10) text += '-';
  std::ranges::reverse(text);
  return text;
}

std::string BigInteger::ToHexString() const {
  std::string text;
  // Only the first word goes unpadded. The others need all eight digits, or 2^32 would print as 10
  // instead of 100000000.
  for (int i = m_digits.DataUsed(); i-- > 0;)
    text += TextFormat::ToText(m_digits[i], text.empty() ? "X" : "X8");
  return text;
}

std::string BigInteger::GetDataAsString() const {
  std::string text;
  Words words(m_digits.Count());
  m_digits.CopyTo(words, 0, m_digits.Count());
  for (const Word word : words) text += TextFormat::Format("{0} ", word);
  return text;
}

size_t BigInteger::GetHashCode() const {
  size_t hash = 0;
  // Unused words are left out, as in `==`, so equal numbers hash alike however many words they
  // store.
  for (int i = 0; i < m_digits.DataUsed(); ++i) hash = hash * 31 + m_digits[i];
  return hash;
}

int16_t BigInteger::ToInt16(const BigInteger& value) { return Narrow<int16_t>(value, value.m_digits); }
uint16_t BigInteger::ToUInt16(const BigInteger& value) { return Narrow<uint16_t>(value, value.m_digits); }
int32_t BigInteger::ToInt32(const BigInteger& value) { return Narrow<int32_t>(value, value.m_digits); }
uint32_t BigInteger::ToUInt32(const BigInteger& value) { return Narrow<uint32_t>(value, value.m_digits); }
int64_t BigInteger::ToInt64(const BigInteger& value) { return Narrow<int64_t>(value, value.m_digits); }
uint64_t BigInteger::ToUInt64(const BigInteger& value) { return Narrow<uint64_t>(value, value.m_digits); }

BigInteger BigInteger::Add(const BigInteger& leftSide, const BigInteger& rightSide) {
  return BigInteger(Sum(leftSide.m_digits, rightSide.m_digits, false));
}

BigInteger BigInteger::Subtract(const BigInteger& leftSide, const BigInteger& rightSide) {
  return BigInteger(Sum(leftSide.m_digits, rightSide.m_digits, true));
}

BigInteger BigInteger::Multiply(const BigInteger& leftSide, const BigInteger& rightSide) {
  const DigitsArray product = MultiplyMagnitudes(Magnitude(leftSide.m_digits), Magnitude(rightSide.m_digits));
  return BigInteger(NegatedIf(leftSide.IsNegative() != rightSide.IsNegative(), product));
}

BigInteger BigInteger::Divide(const BigInteger& leftSide, const BigInteger& rightSide) {
  const Division division = DivideMagnitudes(leftSide.m_digits, rightSide.m_digits);
  return BigInteger(NegatedIf(leftSide.IsNegative() != rightSide.IsNegative(), division.quotient));
}

BigInteger BigInteger::Modulus(const BigInteger& leftSide, const BigInteger& rightSide) {
  const Division division = DivideMagnitudes(leftSide.m_digits, rightSide.m_digits);
  // -7 / 2 gives -3 and the remainder here is -1, so quotient * divisor + remainder is the
  // dividend again.
  return BigInteger(NegatedIf(leftSide.IsNegative(), division.remainder));
}

BigInteger BigInteger::OnesComplement(const BigInteger& value) {
  return BigInteger(Complement(value.m_digits));
}

BigInteger BigInteger::Negate() const { return BigInteger(Negated(m_digits)); }

// Squares `b` for each bit of the power and multiplies in the squares whose bit is set: 3 to the
// power 5 takes 3, skips 9 and takes 81 for 243. A power of zero gives 1, even when `b` is zero.
BigInteger BigInteger::Pow(BigInteger b, BigInteger power) {
  if (power.IsNegative()) throw std::out_of_range("power: Currently negative exponents are not supported");
  BigInteger result = 1;
  while (!power.IsZero()) {
    if ((power.m_digits[0] & 1) != 0) result = result * b;
    power = power >> 1;
    if (!power.IsZero()) b = b * b;
  }
  return result;
}

BigInteger BigInteger::BitwiseAnd(const BigInteger& leftSide, const BigInteger& rightSide) {
  // -4 & 6 is ...1100 & 0110 = 0100, or 4, because the ones of -4 go on without end.
  return BigInteger(CombineWords(leftSide.m_digits, rightSide.m_digits, std::bit_and<Word>()));
}

BigInteger BigInteger::BitwiseOr(const BigInteger& leftSide, const BigInteger& rightSide) {
  return BigInteger(CombineWords(leftSide.m_digits, rightSide.m_digits, std::bit_or<Word>()));
}

BigInteger BigInteger::Xor(const BigInteger& leftSide, const BigInteger& rightSide) {
  return BigInteger(CombineWords(leftSide.m_digits, rightSide.m_digits, std::bit_xor<Word>()));
}

/// A negative number shifts as its magnitude, which multiplies it by the power of two as well.
BigInteger BigInteger::LeftShift(const BigInteger& value, int shiftCount) {
  DigitsArray shifted = Magnitude(value.m_digits);
  shifted.ShiftLeftWithoutOverflow(CheckedShift(shiftCount));
  return BigInteger(NegatedIf(value.IsNegative(), shifted));
}

/// A negative number shifts as its complement, -x - 1, so that the quotient is rounded down as for the
/// built-in types.
BigInteger BigInteger::RightShift(const BigInteger& value, int shiftCount) {
  const auto complementedIf = [&](const DigitsArray& digits) {
    return value.IsNegative() ? Complement(digits) : digits;
  };
  DigitsArray shifted = complementedIf(value.m_digits);
  shifted.ShiftRight(CheckedShift(shiftCount));
  // The original sign decides again, so -5 >> 1 goes through 4 and 2 to -3, and -1 stays -1
  // although its complement is 0.
  return BigInteger(complementedIf(shifted));
}

int BigInteger::Compare(const BigInteger& leftSide, const BigInteger& rightSide) {
  if (leftSide.IsNegative() != rightSide.IsNegative()) return leftSide.IsNegative() ? -1 : 1;
  const DigitsArray& left = leftSide.m_digits;
  const DigitsArray& right = rightSide.m_digits;
  if (left.DataUsed() != right.DataUsed()) {
    // More used words mean a larger number when positive but a smaller one when negative.
    return (left.DataUsed() > right.DataUsed()) != leftSide.IsNegative() ? 1 : -1;
  }
  for (int i = left.DataUsed(); i-- > 0;) {
    // Unsigned word order holds for negative numbers too: the lowest word of -1, FFFFFFFF, is
    // above that of -2, FFFFFFFE.
    if (left[i] != right[i]) return left[i] < right[i] ? -1 : 1;
  }
  return 0;
}

bool BigInteger::operator==(const BigInteger& other) const {
  const DigitsArray& left = m_digits;
  const DigitsArray& right = other.m_digits;
  if (IsNegative() != other.IsNegative() || left.DataUsed() != right.DataUsed()) return false;
  for (int i = 0; i < left.DataUsed(); ++i) {
    if (left[i] != right[i]) return false;
  }
  return true;
}

}  // namespace Keltrin
