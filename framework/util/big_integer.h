#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "framework/util/digits_array.h"

namespace Keltrin {

/// A signed integer of any size, in which the game keeps its coin totals. Every operation gives a new number.
/// Bitwise operations and shifts treat a negative number as endless two's complement, as the built-in types
/// do. A bad digit, radix or exponent throws std::out_of_range, a zero divisor std::domain_error.
class BigInteger {
 public:
  BigInteger() : m_digits(1, 1) {}
  template <std::integral T>
  BigInteger(T number) : BigInteger(static_cast<uint64_t>(number), number < T{}) {}

  /// Digits of either case with an optional "-" in front and white space around them.
  explicit BigInteger(std::string_view digits, int radix = 10);

  /// The bytes as an unsigned number, the first one most significant.
  explicit BigInteger(std::span<const uint8_t> bytes);

  bool IsNegative() const { return m_digits.IsNegative(); }
  bool IsZero() const { return m_digits.IsZero(); }

  /// Lower-case digits. Only radix 10 shows the sign.
  std::string ToString(int radix = 10) const;
  /// The used two's complement words in upper-case hexadecimal: -1 is sixteen Fs.
  std::string ToHexString() const;
  /// Every stored word in decimal, lowest first, each followed by a blank.
  std::string GetDataAsString() const;
  size_t GetHashCode() const;

  /// A value outside the type's range throws std::overflow_error.
  static int16_t ToInt16(const BigInteger& value);
  static uint16_t ToUInt16(const BigInteger& value);
  static int32_t ToInt32(const BigInteger& value);
  static uint32_t ToUInt32(const BigInteger& value);
  static int64_t ToInt64(const BigInteger& value);
  static uint64_t ToUInt64(const BigInteger& value);

  static BigInteger Add(const BigInteger& leftSide, const BigInteger& rightSide);
  static BigInteger Subtract(const BigInteger& leftSide, const BigInteger& rightSide);
  static BigInteger Multiply(const BigInteger& leftSide, const BigInteger& rightSide);
  /// Truncates toward zero.
  static BigInteger Divide(const BigInteger& leftSide, const BigInteger& rightSide);
  /// Has the sign of the dividend.
  static BigInteger Modulus(const BigInteger& leftSide, const BigInteger& rightSide);
  static BigInteger Increment(const BigInteger& value) { return Add(value, 1); }
  static BigInteger Decrement(const BigInteger& value) { return Subtract(value, 1); }
  static BigInteger Abs(const BigInteger& value) { return value.IsNegative() ? value.Negate() : value; }
  static BigInteger Pow(BigInteger b, BigInteger power);
  static BigInteger BitwiseAnd(const BigInteger& leftSide, const BigInteger& rightSide);
  static BigInteger BitwiseOr(const BigInteger& leftSide, const BigInteger& rightSide);
  static BigInteger Xor(const BigInteger& leftSide, const BigInteger& rightSide);
  static BigInteger OnesComplement(const BigInteger& value);
  static BigInteger LeftShift(const BigInteger& value, int shiftCount);
  static BigInteger RightShift(const BigInteger& value, int shiftCount);
  /// 1, 0 or -1.
  static int Compare(const BigInteger& leftSide, const BigInteger& rightSide);

  BigInteger Negate() const;
  BigInteger Pow(const BigInteger& power) const { return Pow(*this, power); }
  int CompareTo(const BigInteger& value) const { return Compare(*this, value); }
  bool Equals(const BigInteger& value) const { return *this == value; }

  friend BigInteger operator+(const BigInteger& a, const BigInteger& b) { return Add(a, b); }
  friend BigInteger operator-(const BigInteger& a, const BigInteger& b) { return Subtract(a, b); }
  friend BigInteger operator*(const BigInteger& a, const BigInteger& b) { return Multiply(a, b); }
  friend BigInteger operator/(const BigInteger& a, const BigInteger& b) { return Divide(a, b); }
  friend BigInteger operator%(const BigInteger& a, const BigInteger& b) { return Modulus(a, b); }
  friend BigInteger operator&(const BigInteger& a, const BigInteger& b) { return BitwiseAnd(a, b); }
  friend BigInteger operator|(const BigInteger& a, const BigInteger& b) { return BitwiseOr(a, b); }
  friend BigInteger operator^(const BigInteger& a, const BigInteger& b) { return Xor(a, b); }
  BigInteger operator<<(int shiftCount) const { return LeftShift(*this, shiftCount); }
  BigInteger operator>>(int shiftCount) const { return RightShift(*this, shiftCount); }
  BigInteger operator-() const { return Negate(); }
  BigInteger operator~() const { return OnesComplement(*this); }
  BigInteger& operator+=(const BigInteger& other) { return *this = Add(*this, other); }
  BigInteger& operator-=(const BigInteger& other) { return *this = Subtract(*this, other); }
  BigInteger& operator++() { return *this += 1; }
  BigInteger& operator--() { return *this -= 1; }

  /// The same sign and the same used words.
  bool operator==(const BigInteger& other) const;
  std::strong_ordering operator<=>(const BigInteger& other) const { return Compare(*this, other) <=> 0; }

 private:
  BigInteger(uint64_t bits, bool isNegative);
  explicit BigInteger(DigitsArray digits) : m_digits(std::move(digits)) { m_digits.ResetDataUsed(); }

  DigitsArray m_digits;
};

}  // namespace Keltrin

template <>
struct std::hash<Keltrin::BigInteger> {
  size_t operator()(const Keltrin::BigInteger& value) const { return value.GetHashCode(); }
};
