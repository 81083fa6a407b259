/*
 * Builds text in a buffer that is usually longer than its content; `m_length` marks how many bytes
 * count. The number methods work out digits and hand them to `Append`, which checks the limit and
 * grows the buffer. `ConcatFormat` walks a format, copies the plain stretches and sends
 * placeholders through `ConcatArgument` to the same methods. `StrExt::Format` does this on one
 * shared builder.
 */
#include "framework/util/string_builder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Keltrin {
namespace {

constexpr std::string_view kDigits = "0123456789ABCDEF";

/// The float's digits end long before this; more places would overflow the fraction's integer.
constexpr unsigned kMaxComputedPlaces = 18;
// Below this the whole part fits an int64_t.
constexpr float kLargestComputed = 1e18f;

/// Takes a run of zeros off the front and gives its length.
unsigned TakeZeros(std::string_view& text) {
  // With nothing but zeros the search finds no end, and the minimum turns that into the full
  // length.
  const size_t count = std::min(text.find_first_not_of('0'), text.size());
  text.remove_prefix(count);
  return static_cast<unsigned>(count);
}

}  // namespace

StringBuilder::StringBuilder(size_t capacity, size_t maxCapacity) : m_maxCapacity(maxCapacity) {
  m_storages.emplace_front(capacity, ' ');
}

void StringBuilder::GarbageFreeClear() {
  std::ranges::fill(m_storages.front(), ' ');
  Empty();
}

StringBuilder& StringBuilder::Append(std::string_view text) {
  const size_t length = m_length + text.size();
  // The limit counts UTF-16 units, of which a UTF-8 text never has more than bytes. The cheap byte
  // check therefore settles most calls, and 30 "é", 60 bytes, still fit a limit of 50.
  if (length > m_maxCapacity &&
      TextFormat::Utf16Length(View()) + TextFormat::Utf16Length(text) > m_maxCapacity) {
    throw std::length_error("The text exceeds the builder's capacity");
  }
  // The new buffer goes in front and the old one is kept, so `text` may be a view into this
  // builder and still be readable for the copy below.
  if (length > m_storages.front().size()) m_storages.emplace_front(View()).resize(2 * length, ' ');
  std::ranges::copy(text, m_storages.front().begin() + m_length);
  m_length = length;
  return *this;
}

StringBuilder& StringBuilder::ConcatInteger(int64_t value, unsigned padding, char padChar, unsigned base) {
  if (base < 2 || base > kDigits.size()) throw std::out_of_range("The base must lie between 2 and 16");
  // Room for 64 binary digits, the longest case. They are written from the back, as the lowest
  // digit comes out first.
  char digits[64];
  char* first = std::end(digits);
  uint64_t magnitude = std::abs(value);
  do {
    *--first = kDigits[magnitude % base];
  } while ((magnitude /= base) != 0);

  const std::string_view number(first, std::end(digits) - first);
  // The sign stands before the padding and is not counted in it: -5 with a padding of 3 zeros
  // gives "-005".
  if (value < 0) Append("-");
  for (size_t width = number.size(); width < padding; ++width) Append({&padChar, 1});
  return Append(number);
}

StringBuilder& StringBuilder::Concat(int32_t value, unsigned padding, char padChar, unsigned base) {
  return ConcatInteger(value, padding, padChar, base);
}

StringBuilder& StringBuilder::Concat(uint32_t value, unsigned padding, char padChar, unsigned base) {
  return ConcatInteger(value, padding, padChar, base);
}

StringBuilder& StringBuilder::Concat(float value, unsigned decimalPlaces, unsigned padding, char padChar) {
  // Written as a negation so that NaN, which fails every comparison, also goes to `ToText`.
  if (!(std::abs(value) < kLargestComputed) || decimalPlaces > kMaxComputedPlaces) {
    return Append(TextFormat::ToText(value, "f" + std::to_string(decimalPlaces)));
  }
  if (decimalPlaces == 0) return ConcatInteger(std::llround(value), padding, padChar, 10);

  auto whole = static_cast<int64_t>(std::abs(value));
  float scaled = std::abs(value) - static_cast<float>(whole);
  int64_t oneUnit = 1;
  for (unsigned place = 0; place < decimalPlaces; ++place) {
    scaled *= 10;
    oneUnit *= 10;
  }
  int64_t fraction = std::llround(scaled);
  // Rounding can carry into the whole part: 1.999 with 2 places gives 100 hundredths, which must
  // become "2.00" and not "1.100".
  if (fraction >= oneUnit) {
    ++whole;
    fraction = 0;
  }
  // The sign is written here because the whole part has lost it: -0.5 has a whole part of 0. The
  // fraction is padded to its number of places, so 5 hundredths come out as "05".
  if (value < 0) Append("-");
  return ConcatInteger(whole, padding, padChar, 10)
      .Append(".")
      .ConcatInteger(fraction, decimalPlaces, '0', 10);
}

// Zeros set widths: "000" pads to 3 digits, ".00" asks for 2 decimal places, and "0.00" does both.
// "X4" means hexadecimal with at least 4 digits. Options that do not suit the argument's kind have
// no effect.
void StringBuilder::ConcatArgument(const Argument& argument, std::string_view options) {
  unsigned padding = TakeZeros(options);
  unsigned base = 10;
  unsigned decimalPlaces = kDefaultDecimalPlaces;
  if (options.starts_with('X')) {
    base = 16;
    if (options.size() > 1 && options[1] >= '0' && options[1] <= '9') padding = options[1] - '0';
  } else if (options.starts_with('.')) {
    options.remove_prefix(1);
    decimalPlaces = TakeZeros(options);
  }

  switch (argument.m_kind) {
    case Argument::Kind::Text: Append(argument.m_text); break;
    case Argument::Kind::Integer: ConcatInteger(argument.m_integer, padding, '0', base); break;
    case Argument::Kind::Single: Concat(argument.m_single, decimalPlaces, padding, '0'); break;
  }
}

StringBuilder& StringBuilder::ConcatFormat(std::string_view format, Argument arg0, Argument arg1,
                                           Argument arg2, Argument arg3) {
  const Argument arguments[] = {arg0, arg1, arg2, arg3};
  for (size_t open = format.find('{'); open != format.npos; open = format.find('{')) {
    Append(format.substr(0, open));
    format.remove_prefix(open + 1);
    if (format.starts_with('{')) {
      Append("{");
      format.remove_prefix(1);
      continue;
    }
    const size_t close = format.find('}', 1);
    if (close == format.npos) throw std::out_of_range("The format ends inside a placeholder");
    // A character below '0' wraps round to a huge index, so one comparison covers both ends. A
    // placeholder with no such argument adds nothing. For "{0:000}" the options are "000", and 7
    // becomes "007".
    if (const size_t index = format[0] - '0'; index < std::size(arguments)) {
      ConcatArgument(arguments[index], format[1] == ':' ? format.substr(2, close - 2) : "");
    }
    format.remove_prefix(close + 1);
  }
  return Append(format);
}

std::string StrExt::Format(std::string_view format, StringBuilder::Argument arg0,
                           StringBuilder::Argument arg1, StringBuilder::Argument arg2,
                           StringBuilder::Argument arg3) {
  constexpr size_t kCapacity = 50;
  static StringBuilder builder(kCapacity, kCapacity);
  // Also drops what a call that threw halfway left behind. The builder is shared, so calls must
  // not overlap, and a result of more than 50 UTF-16 units throws.
  builder.Empty();
  return builder.ConcatFormat(format, arg0, arg1, arg2, arg3).ToString();
}

}  // namespace Keltrin
