#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Keltrin {

/// The storage of a BigInteger: two's complement in 32-bit words, least significant first. Above the stored
/// words the sign repeats without end, and none that it could stand for is stored, so equal values have equal
/// storage.
class DigitsArray {
 public:
  using Word = uint32_t;
  using Words = std::vector<Word>;

  static constexpr Word AllBits = 0xFFFFFFFF;
  static constexpr Word HiBitSet = 0x80000000;
  static constexpr int DataSizeOf = 4;
  static constexpr int DataSizeBits = 32;

  DigitsArray() = default;
  explicit DigitsArray(Words words, bool isNegative = false);

  bool IsNegative() const { return m_isNegative; }
  bool IsZero() const { return !m_isNegative && m_words.empty(); }

  /// The significant words, at least one; a negative value counts one all-ones word above them.
  size_t DataUsed() const;

  Word operator[](size_t index) const { return index < m_words.size() ? m_words[index] : SignFill(); }

  /// For a value that is not negative this is its magnitude, without leading zeros.
  const Words& StoredWords() const { return m_words; }

  DigitsArray ShiftLeft(size_t shiftCount) const;
  DigitsArray ShiftRight(size_t shiftCount) const;

  bool operator==(const DigitsArray& other) const = default;

 private:
  Word SignFill() const { return m_isNegative ? AllBits : 0; }

  Words m_words;
  bool m_isNegative = false;
};

}  // namespace Keltrin
