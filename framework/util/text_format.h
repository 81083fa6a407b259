#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

/// The one place where numbers become text. Nothing here looks at the locale.
///
/// Number formats:
///   ""            the shortest plain form: 800, 0.25, never an exponent
///   "f2"          fixed point with that many decimals
///   "p0"          a percentage with that many decimals: 1.5 is "150%"
///   "X2", "x2"    a whole number in hexadecimal, padded to that many digits
///   "00", "0.00"  at least that many integer digits and exactly that many decimals
///
/// A double is first taken to 15 significant digits and a float to its shortest digits; a half at the last
/// shown decimal then goes away from zero, so 1.005 in "f2" is "1.01". Any other format, a placeholder
/// without an argument or an unmatched brace throws std::invalid_argument.
namespace Keltrin::TextFormat {

/// One value to be written: a text, a number, a boolean ("True" or "False"), an enum (its number) or
/// anything with a `ToString()`. It only views a text, so it must not outlive the call that it is made for.
class Argument {
 public:
  template <class T>
  requires(!std::same_as<T, Argument>) Argument(const T& value) {
    if constexpr (std::same_as<T, bool>) {
      m_view = value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
      m_view = std::string_view(&value, 1);
    } else if constexpr (std::is_enum_v<T>) {
      SetInteger(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::integral<T>) {
      SetInteger(value);
    } else if constexpr (std::floating_point<T>) {
      m_kind = std::same_as<T, float> ? Kind::Single : Kind::Double;
      m_real = static_cast<double>(value);
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
      m_view = value;
    } else {
      m_kind = Kind::OwnedText;
      m_text = value.ToString();
    }
  }

  /// Texts ignore `format`.
  void AppendTo(std::string& out, std::string_view format = {}) const;

 private:
  enum class Kind { Text, OwnedText, Integer, Single, Double };

  template <class T>
  void SetInteger(T value) {
    m_kind = Kind::Integer;
    m_isNegative = value < T{};
    m_bits = static_cast<uint64_t>(value);
    m_byteCount = sizeof(T);
  }

  Kind m_kind = Kind::Text;
  bool m_isNegative = false;
  int m_byteCount = 0;  ///< Decides how many digits a negative number has in hexadecimal.
  uint64_t m_bits = 0;
  double m_real = 0;
  std::string_view m_view;
  std::string m_text;
};

/// `ToText(0.5)` is "0.5", `ToText(12.5, "f2")` is "12.50", `ToText(7, "00")` is "07".
std::string ToText(const Argument& value, std::string_view format = {});

std::string FormatList(std::string_view format, std::span<const Argument> arguments);

/// Fills "{0}", "{1:f2}" and so on; "{{" and "}}" stand for single braces.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::initializer_list<Argument> arguments{Argument(args)...};
  return FormatList(format, {arguments.begin(), arguments.size()});
}

/// Lengths that reach the player, a stored file or the server count 16-bit units, not bytes.
size_t Utf16Length(std::string_view text);

/// Malformed input becomes U+FFFD, one for each bad sequence, in all three conversions.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);
std::string ToValidUtf8(std::string_view text);

/// The text without the white space at both ends, Unicode's wide and no-break blanks included.
std::string_view Trim(std::string_view text);

/// Only the ASCII letters change.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

}  // namespace Keltrin::TextFormat
