/*
 * Does decimal arithmetic on texts by turning each operand into a whole number of units and a
 * count of decimal places, working on the units with BigInteger and writing the result back as
 * text. The operators go through Combine, which parses both sides and runs the given step only if
 * both are numbers, while `round` parses its text itself. Division, comparison and the zero given
 * for an unreadable sum or product use the shared scale.
 */
#include "framework/util/big_decimal.h"

#include <algorithm>
#include <stdexcept>

#include "framework/util/string_extend.h"

namespace Keltrin {
namespace {

/// Divisors of a remainder, and exponents, must stay below this: 18 digits.
constexpr int64_t kSmallOperandLimit = 1'000'000'000'000'000'000;

BigInteger PowerOfTen(size_t exponent) { return BigInteger::Pow(BigInteger(BigDecimal::TEN), exponent); }

/// A number as a whole count of its last decimal place.
struct Scaled {
  // "1.50" gives 150 here and 2 in `places`. The sign lives in the units, so there is no negative
  // zero.
  BigInteger units;
  size_t places = 0;

  /// Places that do not fit are cut off.
  BigInteger UnitsAt(size_t wanted) const {
    return wanted >= places ? units * PowerOfTen(wanted - places) : units / PowerOfTen(places - wanted);
  }

  std::string FixedText() const {
    std::string text = BigInteger::Abs(units).ToString();
    // Pads so that a digit stays before the point: 5 units at three places become "0005" and then
    // "0.005".
    if (text.size() <= places) text.insert(0, places + 1 - text.size(), BigDecimal::zeroStr);
    if (places > 0) text.insert(text.size() - places, 1, BigDecimal::dotStr);
    return units.IsNegative() ? BigDecimal::loseStr + text : text;
  }

  std::string CanonicalText() const {
    std::string text = FixedText();
    // Without the check on places, the zeros of a whole number such as 100 would be erased too.
    // "2.00" shrinks to "2." here and loses its point next.
    if (places > 0) text.erase(text.find_last_not_of(BigDecimal::zeroStr) + 1);
    if (text.ends_with(BigDecimal::dotStr)) text.pop_back();
    return text;
  }
};

// An empty text yields zero, but a lone sign, a blank or a second point yields nothing. "-1.25"
// becomes -125 units at two places.
std::optional<Scaled> Parse(std::string_view text) {
  const bool isNegative = text.starts_with(BigDecimal::loseStr);
  if (isNegative || text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
  }
  const std::string_view whole = text.substr(0, text.find(BigDecimal::dotStr));
  const std::string_view fraction = text.substr(std::min(whole.size() + 1, text.size()));
  // The zero in front keeps the digits from being empty for "" or ".", since BigInteger refuses an
  // empty text.
  const std::string digits = std::string(1, BigDecimal::zeroStr).append(whole).append(fraction);
  if (digits.find_first_not_of("0123456789") != digits.npos) return std::nullopt;
  return Scaled{BigInteger(isNegative ? BigDecimal::loseStr + digits : digits), fraction.size()};
}

std::string ZeroText(size_t places) { return Scaled{0, places}.FixedText(); }

/// `compute` on both numbers, or `whenInvalid` if one of them is none.
template <class Result, class Compute>
Result Combine(const BigDecimal& left, const BigDecimal& right, Result whenInvalid, Compute compute) {
  const auto a = Parse(left.ToString());
  const auto b = Parse(right.ToString());
  return a && b ? compute(*a, *b) : whenInvalid;
}

std::string Sum(const BigDecimal& left, const BigDecimal& right, int signOfRight) {
  return Combine(left, right, ZeroText(BigDecimal::getscale()), [&](const Scaled& a, const Scaled& b) {
    const size_t places = std::max(a.places, b.places);
    return Scaled{a.UnitsAt(places) + b.UnitsAt(places) * signOfRight, places}.CanonicalText();
  });
}

// An empty divisor would parse as zero. It is refused here even for `%`, which answers 0 to a
// divisor of "0".
void RequireDivisorText(const BigDecimal& divisor) {
  if (divisor.ToString().empty()) throw std::domain_error("Divide By ZERO");
}

template <class T>
T Convert(const std::string& text) {
  if (const auto value = StringExtend::TryParse<T>(text)) return *value;
  throw std::out_of_range("\"" + text + "\" is not a number of the wanted type");
}

}  // namespace

int32_t BigDecimal::toInt() const { return Convert<int32_t>(ToString()); }
uint32_t BigDecimal::toUInt() const { return Convert<uint32_t>(ToString()); }
int64_t BigDecimal::toLong() const { return Convert<int64_t>(ToString()); }
uint64_t BigDecimal::toULong() const { return Convert<uint64_t>(ToString()); }
float BigDecimal::toFloat() const { return Convert<float>(ToString()); }
double BigDecimal::toDouble() const { return Convert<double>(ToString()); }

std::string BigDecimal::round(std::string_view left, int scale) {
  const size_t places = std::max(scale, 0);
  const BigInteger withNextDigit = Parse(left).value_or(Scaled{}).UnitsAt(places + 1);
  // The half follows the sign because the division by 10 truncates toward zero: -1.25 to one place
  // is -125, then -130, then -13, giving "-1.3".
  const int half = withNextDigit.IsNegative() ? -5 : 5;
  return Scaled{(withNextDigit + half) / 10, places}.FixedText();
}

BigDecimal operator+(const BigDecimal& left, const BigDecimal& right) { return Sum(left, right, 1); }
BigDecimal operator-(const BigDecimal& left, const BigDecimal& right) { return Sum(left, right, -1); }

BigDecimal operator*(const BigDecimal& left, const BigDecimal& right) {
  return Combine(left, right, ZeroText(BigDecimal::getscale()), [](const Scaled& a, const Scaled& b) {
    return Scaled{a.units * b.units, a.places + b.places}.CanonicalText();
  });
}

BigDecimal operator/(const BigDecimal& left, const BigDecimal& right) {
  RequireDivisorText(right);
  return Combine(left, right, ZeroText(0), [](const Scaled& a, const Scaled& b) {
    if (b.units.IsZero()) throw std::domain_error("Division By ZERO");
    const size_t places = BigDecimal::getscale();
    // The extra `b.places` cancel those in the divisor's units. With a scale of 2, 1 / 0.3 is 1000
    // / 3 = 333 at two places, or 3.33.
    return Scaled{a.UnitsAt(b.places + places) / b.units, places}.CanonicalText();
  });
}

BigDecimal operator%(const BigDecimal& left, const BigDecimal& right) {
  RequireDivisorText(right);
  return Combine(left, right, ZeroText(0), [](const Scaled& a, const Scaled& b) {
    const BigInteger divisor = BigInteger::Abs(b.UnitsAt(0));
    if (divisor.IsZero() || divisor >= kSmallOperandLimit) return ZeroText(0);
    return (a.units.IsNegative() ? std::string(1, BigDecimal::loseStr) : "") +
           BigInteger::Abs(a.UnitsAt(0) % divisor).ToString();
  });
}

BigDecimal operator^(const BigDecimal& base, const BigDecimal& exponent) {
  // The order matters: an empty base gives 0 even with an empty exponent, whereas "0" to the power
  // "0" runs through Pow and gives 1.
  if (base.ToString().empty()) return std::string(BigDecimal::ZERO);
  if (exponent.ToString().empty()) return std::string(BigDecimal::ONE);
  return Combine(base, exponent, ZeroText(0), [](Scaled a, const Scaled& b) {
    const BigInteger power = b.UnitsAt(0);
    if (power.IsNegative() || power >= kSmallOperandLimit) return ZeroText(0);
    // Trailing zeros would multiply along: 1.0 to the millionth power is still just 1.
    a = *Parse(a.CanonicalText());
    // 1.5 to the power 3 is 15 * 15 * 15 = 3375 at 1 * 3 places, or 3.375. The limit above keeps
    // the power within 64 bits.
    return Scaled{a.units.Pow(power), a.places * BigInteger::ToUInt64(power)}.CanonicalText();
  });
}

std::weak_ordering operator<=>(const BigDecimal& left, const BigDecimal& right) {
  return Combine(left, right, std::strong_ordering::equal, [](const Scaled& a, const Scaled& b) {
    // Signs are compared before any digits are cut off, so a negative number too small for the
    // scale still ranks below zero.
    if (a.units.IsNegative() != b.units.IsNegative()) return a.units <=> b.units;
    return a.UnitsAt(BigDecimal::getscale()) <=> b.UnitsAt(BigDecimal::getscale());
  });
}

}  // namespace Keltrin
