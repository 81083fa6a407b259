#include "framework/util/big_integer.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

#include "framework/util/text_format.h"

namespace Keltrin {
namespace {

using Word = DigitsArray::Word;
using Words = DigitsArray::Words;

constexpr int kWordBits = DigitsArray::DataSizeBits;
constexpr std::string_view kDigitCharacters = "0123456789abcdefghijklmnopqrstuvwxyz";

/// Applies `combine` to each pair of words, lowest first, up to a word that holds nothing but the sign.
template <class Combine>
DigitsArray CombineWords(const DigitsArray& left, const DigitsArray& right, Combine combine) {
  Words words(std::max(left.DataUsed(), right.DataUsed()) + 2);
  for (size_t i = 0; i < words.size(); ++i) words[i] = combine(left[i], right[i]);
  const bool isNegative = (words.back() & DigitsArray::HiBitSet) != 0;
  return DigitsArray(std::move(words), isNegative);
}

/// A subtraction adds the inverted right side and one.
DigitsArray Sum(const DigitsArray& left, const DigitsArray& right, bool subtracts) {
  uint64_t carry = subtracts ? 1 : 0;
  return CombineWords(left, right, [&](Word a, Word b) {
    const uint64_t sum = carry + a + (subtracts ? ~b : b);
    carry = sum >> kWordBits;
    return static_cast<Word>(sum);
  });
}

DigitsArray NegatedIf(bool negates, const DigitsArray& value) {
  return negates ? Sum({}, value, true) : value;
}
DigitsArray Magnitude(const DigitsArray& value) { return NegatedIf(value.IsNegative(), value); }

void MultiplyAndAdd(Words& magnitude, Word factor, Word addend) {
  uint64_t carry = addend;
  for (Word& word : magnitude) {
    carry += uint64_t{word} * factor;
    word = static_cast<Word>(carry);
    carry >>= kWordBits;
  }
  if (carry != 0) magnitude.push_back(static_cast<Word>(carry));
}

/// Divides in place and gives the remainder.
Word DivideByWord(Words& magnitude, Word divisor) {
  uint64_t remainder = 0;
  for (auto word = magnitude.rbegin(); word != magnitude.rend(); ++word) {
    const uint64_t dividend = remainder << kWordBits | *word;
    *word = static_cast<Word>(dividend / divisor);
    remainder = dividend % divisor;
  }
  if (!magnitude.empty() && magnitude.back() == 0) magnitude.pop_back();
  return static_cast<Word>(remainder);
}

struct Division {
  DigitsArray quotient;
  DigitsArray remainder;
};

/// Long division of the magnitudes, a word at a time. Both are first shifted until the divisor's top bit is
/// set: a quotient word guessed from the leading words is then at most two too large.
Division DivideMagnitudes(const DigitsArray& left, const DigitsArray& right) {
  if (right.IsZero()) throw std::domain_error("Attempted to divide by zero");
  const int shift = std::countl_zero(Magnitude(right).StoredWords().back());
  const DigitsArray dividend = Magnitude(left).ShiftLeft(shift);
  const DigitsArray divisor = Magnitude(right).ShiftLeft(shift);
  const size_t top = divisor.DataUsed() - 1;

  Words quotient(dividend.DataUsed());
  DigitsArray remainder;
  for (size_t i = quotient.size(); i-- > 0;) {
    remainder = Sum(remainder.ShiftLeft(kWordBits), DigitsArray(Words{dividend[i]}), false);
    const uint64_t leading = uint64_t{remainder[top + 1]} << kWordBits | remainder[top];
    quotient[i] = static_cast<Word>(std::min<uint64_t>(leading / divisor[top], DigitsArray::AllBits));

    Words product = divisor.StoredWords();
    MultiplyAndAdd(product, quotient[i], 0);
    remainder = Sum(remainder, DigitsArray(std::move(product)), true);
    for (; remainder.IsNegative(); --quotient[i]) remainder = Sum(remainder, divisor, false);
  }
  return {DigitsArray(std::move(quotient)), remainder.ShiftRight(shift)};
}

void CheckRadix(int radix) {
  if (radix < 2 || radix > static_cast<int>(kDigitCharacters.size())) {
    throw std::out_of_range("radix: must lie between 2 and 36");
  }
}

size_t CheckedShift(int shiftCount) {
  if (shiftCount < 0) throw std::out_of_range("shiftCount: must not be negative");
  return static_cast<size_t>(shiftCount);
}

template <class T>
T Narrow(const BigInteger& value, const DigitsArray& digits) {
  if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
    throw std::overflow_error(value.ToString() + " does not fit the integer type");
  }
  return static_cast<T>(uint64_t{digits[1]} << kWordBits | digits[0]);
}

}  // namespace

BigInteger::BigInteger(uint64_t bits, bool isNegative)
    : m_digits({static_cast<Word>(bits), static_cast<Word>(bits >> kWordBits)}, isNegative) {}

BigInteger::BigInteger(std::string_view digits, int radix) {
  CheckRadix(radix);
  digits = TextFormat::Trim(digits);
  if (digits.empty()) throw std::out_of_range("digits: the text is empty");
  const bool isNegative = digits.front() == '-';

  Words magnitude;
  for (const char character : TextFormat::ToLower(digits.substr(isNegative ? 1 : 0))) {
    const size_t digit = kDigitCharacters.find(character);
    if (digit >= static_cast<size_t>(radix)) {
      throw std::out_of_range(TextFormat::Format("digits: not a number in radix {0}", radix));
    }
    MultiplyAndAdd(magnitude, radix, static_cast<Word>(digit));
  }
  m_digits = NegatedIf(isNegative, DigitsArray(std::move(magnitude)));
}

BigInteger::BigInteger(std::span<const uint8_t> bytes) {
  Words magnitude;
  for (const uint8_t byte : bytes) MultiplyAndAdd(magnitude, 0x100, byte);
  m_digits = DigitsArray(std::move(magnitude));
}

std::string BigInteger::ToString(int radix) const {
  CheckRadix(radix);
  Words magnitude = Magnitude(m_digits).StoredWords();
  std::string text;
  do {
    text += kDigitCharacters[DivideByWord(magnitude, radix)];
  } while (!magnitude.empty());
  if (IsNegative() && radix == 10) text += '-';
  std::ranges::reverse(text);
  return text;
}

std::string BigInteger::ToHexString() const {
  std::string text;
  for (size_t i = m_digits.DataUsed(); i-- > 0;)
    text += TextFormat::ToText(m_digits[i], text.empty() ? "X" : "X8");
  return text;
}

std::string BigInteger::GetDataAsString() const {
  std::string text;
  for (size_t i = 0; i <= m_digits.DataUsed(); ++i) text += TextFormat::Format("{0} ", m_digits[i]);
  return text;
}

size_t BigInteger::GetHashCode() const {
  size_t hash = 0;
  for (size_t i = 0; i < m_digits.DataUsed(); ++i) hash = hash * 31 + m_digits[i];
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
  const Words left = Magnitude(leftSide.m_digits).StoredWords();
  const Words right = Magnitude(rightSide.m_digits).StoredWords();
  Words product(left.size() + right.size());
  for (size_t i = 0; i < left.size(); ++i) {
    uint64_t carry = 0;
    for (size_t j = 0; j < right.size(); ++j) {
      carry += uint64_t{left[i]} * right[j] + product[i + j];
      product[i + j] = static_cast<Word>(carry);
      carry >>= kWordBits;
    }
    product[i + right.size()] = static_cast<Word>(carry);
  }
  return BigInteger(
      NegatedIf(leftSide.IsNegative() != rightSide.IsNegative(), DigitsArray(std::move(product))));
}

BigInteger BigInteger::Divide(const BigInteger& leftSide, const BigInteger& rightSide) {
  const Division division = DivideMagnitudes(leftSide.m_digits, rightSide.m_digits);
  return BigInteger(NegatedIf(leftSide.IsNegative() != rightSide.IsNegative(), division.quotient));
}

BigInteger BigInteger::Modulus(const BigInteger& leftSide, const BigInteger& rightSide) {
  const Division division = DivideMagnitudes(leftSide.m_digits, rightSide.m_digits);
  return BigInteger(NegatedIf(leftSide.IsNegative(), division.remainder));
}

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
  return BigInteger(CombineWords(leftSide.m_digits, rightSide.m_digits, std::bit_and<Word>()));
}

BigInteger BigInteger::BitwiseOr(const BigInteger& leftSide, const BigInteger& rightSide) {
  return BigInteger(CombineWords(leftSide.m_digits, rightSide.m_digits, std::bit_or<Word>()));
}

BigInteger BigInteger::Xor(const BigInteger& leftSide, const BigInteger& rightSide) {
  return BigInteger(CombineWords(leftSide.m_digits, rightSide.m_digits, std::bit_xor<Word>()));
}

BigInteger BigInteger::LeftShift(const BigInteger& value, int shiftCount) {
  return BigInteger(value.m_digits.ShiftLeft(CheckedShift(shiftCount)));
}

BigInteger BigInteger::RightShift(const BigInteger& value, int shiftCount) {
  return BigInteger(value.m_digits.ShiftRight(CheckedShift(shiftCount)));
}

int BigInteger::Compare(const BigInteger& leftSide, const BigInteger& rightSide) {
  if (leftSide.IsNegative() != rightSide.IsNegative()) return leftSide.IsNegative() ? -1 : 1;
  const DigitsArray& left = leftSide.m_digits;
  const DigitsArray& right = rightSide.m_digits;
  for (size_t i = std::max(left.DataUsed(), right.DataUsed()); i-- > 0;) {
    if (left[i] != right[i]) return left[i] < right[i] ? -1 : 1;
  }
  return 0;
}

}  // namespace Keltrin
