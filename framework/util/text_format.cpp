/*
 * Writes values as text and converts between UTF-8 and UTF-16. `FormatList` walks a format and
 * gives each placeholder to its argument, whose `AppendTo` chooses by kind: texts are copied,
 * hexadecimal goes to `AppendHex`, and other finite numbers become a `Decimal` that
 * `AppendDecimal` rounds and lays out. The UTF-16 conversions first replace malformed input,
 * because the conversions they call do not check it. Nothing is kept between calls.
 */
#include "framework/util/text_format.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace Keltrin::TextFormat {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kMaxPrecision = 99;
constexpr char16_t kReplacementCharacter = 0xFFFD;

[[noreturn]] void Refuse(std::string_view problem, std::string_view format) {
  throw std::invalid_argument(std::string(problem) + " \"" + std::string(format) + "\"");
}

// The whole text must be a number from 0 up that fits an int: "", "+1", "-1" and "2x" give
// nothing.
std::optional<int> ParseCount(std::string_view text) {
  int count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc{} || end != text.data() + text.size() || count < 0) return std::nullopt;
  return count;
}

/// The number after a format's letter.
int Precision(std::string_view format, int whenAbsent) {
  // "f" alone takes the caller's default, "f3" gives 3 and "f100" is refused.
  if (format.size() == 1) return whenAbsent;
  const auto precision = ParseCount(format.substr(1));
  if (!precision || *precision > kMaxPrecision) Refuse("Unknown number format", format);
  return *precision;
}

/// A number as decimal digits, so that rounding works on what the reader sees and not on binary fractions.
struct Decimal {
  bool isNegative = false;
  std::string digits;  ///< Neither begins nor ends with a zero; empty for zero.
  // 12.5 is "125" with point 2, 0.05 is "5" with point -1, and 800 is "8" with point 3.
  int point = 0;       ///< How many digits stand before the point; may lie outside `digits`.

  int Size() const { return static_cast<int>(digits.size()); }
  // Places outside `digits` read as zero, which supplies the padding in front and the dropped
  // zeros behind.
  char DigitAt(int index) const { return index >= 0 && index < Size() ? digits[index] : '0'; }

  void DropTrailingZeros() {
    // If there are only zeros, the search gives npos, and npos + 1 is 0, so everything is erased.
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.empty()) point = 0;
  }

  void RoundTo(int decimals) {
    // 1.005 with two decimals is "1005" with point 1: three digits are kept, the fourth is a 5,
    // and "100" becomes "101".
    const int kept = point + decimals;
    if (kept >= Size()) return;
    const bool roundsUp = DigitAt(kept) >= '5';
    // `kept` can be negative: 0.005 with one decimal gives -1, where `DigitAt` reads a zero, so
    // the result is zero.
    digits.resize(std::max(kept, 0));
    if (roundsUp) {
      // Nines that round up turn into zeros and carry, so they are dropped and the digit before
      // them rises: 1.299 becomes 1.3. With nothing but nines, as for 9.99 with one decimal, "1"
      // is left and the point moves on, giving 10.
      digits.erase(digits.find_last_not_of('9') + 1);
      if (digits.empty()) {
        digits = "1";
        ++point;
      } else {
        ++digits.back();
      }
    }
    DropTrailingZeros();
  }

  void AppendFixed(std::string& out, int minIntegerDigits, int decimals) {
    RoundTo(decimals);
    // The sign is decided after rounding, so -0.001 with two decimals is "0.00" without a minus.
    if (isNegative && !digits.empty()) out += '-';
    // A negative start pads with zeros: 7 with two integer digits starts at -1 and gives "07".
    for (int i = std::min(0, point - minIntegerDigits); i < point; ++i) out += DigitAt(i);
    if (decimals > 0) out += '.';
    for (int i = point; i < point + decimals; ++i) out += DigitAt(i);
  }
};

Decimal IntegerDigits(bool isNegative, uint64_t magnitude) {
  Decimal number{isNegative, std::to_string(magnitude)};
  // The point must be set before the zeros are dropped, or 800 would lose its size along with
  // them.
  number.point = number.Size();
  number.DropTrailingZeros();
  return number;
}

Decimal RealDigits(double value, bool isSingle) {
  char buffer[32];
  constexpr auto kScientific = std::chars_format::scientific;
  const double magnitude = std::abs(value);
  // The float overload gives the shortest digits that read back as the same float. Taken as a
  // double, 0.1f would show more digits than that.
  const char* end =
      isSingle ? std::to_chars(buffer, std::end(buffer), static_cast<float>(magnitude), kScientific).ptr
               : std::to_chars(buffer, std::end(buffer), magnitude, kScientific, kDoubleDigits - 1).ptr;
  const std::string_view text(buffer, end - buffer);
  const size_t exponentAt = text.find('e');
  // Skips the 'e' and the sign, since `ParseCount` accepts no plus.
  const int exponent = *ParseCount(text.substr(exponentAt + 2));

  Decimal number{value < 0, std::string(text.substr(0, exponentAt))};
  std::erase(number.digits, '.');
  // Scientific form has one digit before its point: 12.5 is 1.25 with exponent 1, which makes
  // `point` 2.
  number.point = 1 + (text[exponentAt + 1] == '-' ? -exponent : exponent);
  number.DropTrailingZeros();
  return number;
}

void AppendPattern(std::string& out, Decimal& number, std::string_view pattern) {
  const std::string_view whole = pattern.substr(0, pattern.find('.'));
  // Without a point in the pattern, the limit keeps `substr` from starting past the end and
  // throwing.
  const std::string_view fraction = pattern.substr(std::min(whole.size() + 1, pattern.size()));
  if (whole.find_first_not_of('0') != whole.npos || fraction.find_first_not_of('0') != fraction.npos) {
    Refuse("Unknown number format", pattern);
  }
  number.AppendFixed(out, static_cast<int>(whole.size()), static_cast<int>(fraction.size()));
}

void AppendDecimal(std::string& out, Decimal number, std::string_view format) {
  // 0.25 has two digits behind the point and shows both; 800 gives 1 - 3, so no decimals.
  if (format.empty()) return number.AppendFixed(out, 1, std::max(0, number.Size() - number.point));
  switch (format.front()) {
    case 'f':
    case 'F': return number.AppendFixed(out, 1, Precision(format, 2));
    case 'p':
    case 'P':
      // Moving the point multiplies by 100 exactly: 1.5 goes from point 1 to 3. Zero must keep
      // point 0, or "p0" would write "00%".
      if (!number.digits.empty()) number.point += 2;
      number.AppendFixed(out, 1, Precision(format, 2));
      out += '%';
      return;
    case '0': return AppendPattern(out, number, format);
    default: Refuse("Unknown number format", format);
  }
}

void AppendHex(std::string& out, uint64_t bits, std::string_view format) {
  char buffer[16];
  const std::string_view digits(buffer, std::to_chars(buffer, std::end(buffer), bits, 16).ptr - buffer);
  // 255 in "X4" has two digits and gets two zeros: "00FF".
  out.append(std::max(0, Precision(format, 0) - static_cast<int>(digits.size())), '0');
  out += format.front() == 'X' ? ToUpper(digits) : std::string(digits);
}

void AppendPlaceholder(std::string& out, std::string_view placeholder, std::string_view format,
                       std::span<const Argument> arguments) {
  const size_t colon = placeholder.find(':');
  const auto index = ParseCount(placeholder.substr(0, colon));
  if (!index || static_cast<size_t>(*index) >= arguments.size()) {
    Refuse("No argument for a placeholder of the format", format);
  }
  arguments[*index].AppendTo(out, colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
}

bool IsHighSurrogate(char16_t unit) { return (unit & 0xFC00) == 0xD800; }
bool IsLowSurrogate(char16_t unit) { return (unit & 0xFC00) == 0xDC00; }

constexpr std::string_view kBlanks[] = {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085",
                                        "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
                                        "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u2028",
                                        "\u2029", "\u202F", "\u205F", "\u3000"};

// The bytes of longer UTF-8 characters lie outside the ASCII letters and pass unchanged.
std::string MapLetters(std::string_view text, char fromA, char toA) {
  std::string mapped(text);
  for (char& c : mapped) {
    if (c >= fromA && c <= fromA + ('z' - 'a')) c = static_cast<char>(c - fromA + toA);
  }
  return mapped;
}

}  // namespace

void Argument::AppendTo(std::string& out, std::string_view format) const {
  switch (m_kind) {
    case Kind::Text: out += m_view; return;
    case Kind::OwnedText: out += m_text; return;
    case Kind::Integer:
      if (format.starts_with('X') || format.starts_with('x')) {
        // A negative number is sign-extended to 64 bits, so the mask cuts it back to its own
        // width: an int8_t of -1 gives "FF".
        return AppendHex(out, m_bits & (UINT64_MAX >> (64 - 8 * m_byteCount)), format);
      }
      // Unsigned subtraction gives the magnitude even of the lowest int64_t, which has no positive
      // counterpart.
      return AppendDecimal(out, IntegerDigits(m_isNegative, m_isNegative ? 0 - m_bits : m_bits), format);
    case Kind::Single:
    case Kind::Double:
      if (std::isfinite(m_real))
        return AppendDecimal(out, RealDigits(m_real, m_kind == Kind::Single), format);
      out += std::isnan(m_real) ? "NaN" : m_real < 0 ? "-Infinity" : "Infinity";
  }
}

std::string ToText(const Argument& value, std::string_view format) {
  std::string text;
  value.AppendTo(text, format);
  return text;
}

std::string FormatList(std::string_view format, std::span<const Argument> arguments) {
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c != '{' && c != '}') {
      out += c;
    } else if (i + 1 < format.size() && format[i + 1] == c) {
      // Doubled braces are tested first: "{{0}}" gives "{0}" and uses no argument.
      out += c;
      ++i;
    } else {
      const size_t close = format.find('}', i);
      if (c == '}' || close == format.npos) Refuse("Unmatched brace in the format", format);
      // The argument's text is not scanned again, so braces inside it stay as they are.
      AppendPlaceholder(out, format.substr(i + 1, close - i - 1), format, arguments);
      i = close;
    }
  }
  return out;
}

size_t Utf16Length(std::string_view text) { return ToUtf16(text).size(); }

std::u16string ToUtf16(std::string_view text) {
  const std::string valid = ToValidUtf8(text);
  std::u16string units;
  utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
  return units;
}

std::string FromUtf16(std::u16string_view text) {
  std::u16string units(text);
  for (size_t i = 0; i < units.size(); ++i) {
    // At the last unit, `units[i + 1]` is the string's terminating zero, which a view need not
    // have. A high surrogate there is therefore replaced.
    if (IsHighSurrogate(units[i]) && IsLowSurrogate(units[i + 1])) {
      ++i;
    } else if (IsHighSurrogate(units[i]) || IsLowSurrogate(units[i])) {
      units[i] = kReplacementCharacter;
    }
  }
  std::string out;
  utf8::unchecked::utf16to8(units.begin(), units.end(), std::back_inserter(out));
  return out;
}

std::string ToValidUtf8(std::string_view text) {
  std::string valid;
  valid.reserve(text.size());
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
  return valid;
}

std::string_view Trim(std::string_view text) {
  // Passes repeat until one removes nothing, since the table's order need not be the text's: from
  // "\t x" the first pass takes the tab and the second the space.
  for (size_t before = text.size() + 1; text.size() < before;) {
    before = text.size();
    for (const std::string_view blank : kBlanks) {
      if (text.starts_with(blank)) text.remove_prefix(blank.size());
      if (text.ends_with(blank)) text.remove_suffix(blank.size());
    }
  }
  return text;
}

std::string ToLower(std::string_view text) { return MapLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return MapLetters(text, 'a', 'A'); }

}  // namespace Keltrin::TextFormat
