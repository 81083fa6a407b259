#pragma once

#include <algorithm>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "framework/util/big_integer.h"
#include "framework/util/text_format.h"

namespace Keltrin {

/// A signed decimal number of any length, kept as its text: an optional sign, digits, and optionally a point
/// and more digits. An empty text counts as zero. Any other text is stored all the same and throws nothing:
/// it makes a result zero and compares equal to everything. Sums and products are exact.
class BigDecimal {
 public:
  static constexpr std::string_view ONE = "1";
  static constexpr std::string_view ZERO = "0";
  static constexpr std::string_view TEN = "10";
  static constexpr char zeroStr = '0';
  static constexpr char dotStr = '.';
  static constexpr char loseStr = '-';

  /// The decimal places that a division keeps and a comparison looks at.
  static int getscale() { return _scale; }

  /// Has no text yet; using it before one is assigned throws.
  BigDecimal() = default;
  BigDecimal(std::string text) : m_value(std::move(text)) {}
  BigDecimal(const char* text) : m_value(text) {}
  /// A `char` is taken as a text of one character.
  template <class T>
  requires std::is_arithmetic_v<T> BigDecimal(T number) : m_value(TextFormat::ToText(number)) {}
  explicit BigDecimal(const BigInteger& number) : m_value(number.ToString()) {}

  const std::string& ToString() const { return m_value.value(); }

  /// A text that is no number of the type, such as a fraction for an integer, throws std::out_of_range.
  int32_t toInt() const;
  uint32_t toUInt() const;
  int64_t toLong() const;
  uint64_t toULong() const;
  float toFloat() const;
  double toDouble() const;

  /// Identical texts, whereas `==` compares numbers: 1.50 == 1.5, but the two are not `Equals`.
  bool Equals(const BigDecimal& other) const { return m_value == other.m_value; }
  /// The same for all, since numbers that compare equal need not have anything in common.
  size_t GetHashCode() const { return 0; }

  /// Exactly `scale` places; a half goes away from zero.
  static std::string round(std::string_view left, int scale);

  friend BigDecimal operator+(const BigDecimal& left, const BigDecimal& right);
  friend BigDecimal operator-(const BigDecimal& left, const BigDecimal& right);
  friend BigDecimal operator*(const BigDecimal& left, const BigDecimal& right);
  /// Truncated after `getscale()` places. A zero divisor throws std::domain_error.
  friend BigDecimal operator/(const BigDecimal& left, const BigDecimal& right);
  /// Of the integer parts, with the dividend's sign even on a zero. A divisor of zero or of more than 18
  /// digits gives 0.
  friend BigDecimal operator%(const BigDecimal& left, const BigDecimal& right);
  /// The power, by the exponent's integer part; a negative one gives 0. Mind that `^` binds loosely.
  friend BigDecimal operator^(const BigDecimal& base, const BigDecimal& exponent);

  friend std::weak_ordering operator<=>(const BigDecimal& left, const BigDecimal& right);
  friend bool operator==(const BigDecimal& left, const BigDecimal& right) { return (left <=> right) == 0; }

 private:
  /// A negative scale counts as 0.
  static void setscale(int scale) { _scale = std::max(scale, 0); }

  static inline int _scale = 100;

  std::optional<std::string> m_value;
};

}  // namespace Keltrin
