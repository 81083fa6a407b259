#pragma once

#include <cstdint>
#include <forward_list>
#include <string>
#include <string_view>

#include "framework/util/text_format.h"

namespace Keltrin {

/// A text that is built again and again in the same storage, for what is formatted every frame: while the
/// content fits, nothing here allocates.
class StringBuilder {
 public:
  static constexpr unsigned kDefaultDecimalPlaces = 5;
  static constexpr char kDefaultPadChar = '0';

  /// An argument of `ConcatFormat`. A type other than these four is accepted and writes nothing.
  class Argument {
   public:
    Argument(int32_t value) : m_kind(Kind::Integer), m_integer(value) {}
    Argument(uint32_t value) : m_kind(Kind::Integer), m_integer(value) {}
    Argument(float value) : m_kind(Kind::Single), m_single(value) {}
    template <class T>
    Argument(const T& value) {
      if constexpr (std::is_convertible_v<const T&, std::string_view>) m_text = value;
    }

   private:
    friend class StringBuilder;
    enum class Kind { Text, Integer, Single };

    Kind m_kind = Kind::Text;
    int64_t m_integer = 0;
    float m_single = 0;
    std::string_view m_text;
  };

  /// Content of more than `maxCapacity` 16-bit units throws std::length_error.
  explicit StringBuilder(size_t capacity, size_t maxCapacity = SIZE_MAX);

  std::string_view View() const { return GetGarbageFreeString().substr(0, m_length); }
  std::string ToString() const { return std::string(View()); }

  /// The whole storage: the content, then whatever lies behind it. It lasts as long as the builder, and
  /// follows the content until that outgrows it.
  std::string_view GetGarbageFreeString() const { return m_storages.front(); }

  /// Removes the content but leaves its characters in the storage.
  void Empty() { m_length = 0; }
  /// Removes the content and fills the storage with blanks.
  void GarbageFreeClear();

  StringBuilder& Append(std::string_view text);

  /// The sign is not counted in the padding. Bases run from 2 to 16.
  StringBuilder& Concat(int32_t value, unsigned padding = 0, char padChar = kDefaultPadChar,
                        unsigned base = 10);
  StringBuilder& Concat(uint32_t value, unsigned padding = 0, char padChar = kDefaultPadChar,
                        unsigned base = 10);
  /// Halves go away from zero; the padding is that of the integer part.
  StringBuilder& Concat(float value, unsigned decimalPlaces = kDefaultDecimalPlaces, unsigned padding = 0,
                        char padChar = kDefaultPadChar);

  /// Knows "{0}" to "{3}", with "{0:00}" for padding, "{0:X4}" for hexadecimal and "{0:.00}" for decimal
  /// places.
  /// "{{" is one brace; a placeholder that is not closed throws std::out_of_range.
  StringBuilder& ConcatFormat(std::string_view format, Argument arg0, Argument arg1 = 0, Argument arg2 = 0,
                              Argument arg3 = 0);

 private:
  StringBuilder& ConcatInteger(int64_t value, unsigned padding, char padChar, unsigned base);
  void ConcatArgument(const Argument& argument, std::string_view options);

  /// The one in use comes first; outgrown ones are kept for the views that still show them.
  std::forward_list<std::string> m_storages;
  size_t m_length = 0;
  size_t m_maxCapacity;
};

// The shared builders below serve the main thread; each call overwrites what the last one gave.

namespace StrExt {

/// `ConcatFormat` into a shared builder of at most 50 characters.
std::string Format(std::string_view format, StringBuilder::Argument arg0, StringBuilder::Argument arg1 = 0,
                   StringBuilder::Argument arg2 = 0, StringBuilder::Argument arg3 = 0);

}  // namespace StrExt

/// A builder of 1024 characters for the whole program, one for each `Owner`.
template <class Owner>
struct SharedStringBuilder {
  static constexpr size_t kCapacity = 1024;

  static StringBuilder& Builder() { return Shared().builder; }
  /// The builder's first storage, all 1024 characters of it.
  static std::string_view GetString() { return Shared().str; }
  static void GarbageFreeClear() { Builder().GarbageFreeClear(); }
  static void Clear() { Builder().Empty(); }

 private:
  struct State {
    StringBuilder builder{kCapacity};
    std::string_view str = builder.GetGarbageFreeString();
  };

  static State& Shared() {
    static State state;
    return state;
  }
};

struct StringGCUtil : SharedStringBuilder<StringGCUtil> {};

struct StringBuilderUtil : SharedStringBuilder<StringBuilderUtil> {
  /// The text of `TextFormat::Format`, followed by blanks up to the builder's capacity.
  template <class... Args>
  static std::string_view Format(std::string_view format, const Args&... args) {
    const std::string text = TextFormat::Format(format, args...);
    GarbageFreeClear();
    return Builder().Append(text).GetGarbageFreeString();
  }
};

}  // namespace Keltrin
