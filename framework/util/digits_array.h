#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Keltrin {

/// The storage of a BigInteger: two's complement in 32-bit words, least significant first. The top bit of the
/// last stored word is the sign; a number that is not negative keeps that word zero, a negative one all ones.
/// Only the words up to `DataUsed` are significant: reading above them gives the sign.
class DigitsArray {
 public:
  using Word = uint32_t;

  static constexpr Word AllBits = 0xFFFFFFFF;
  static constexpr Word HiBitSet = 0x80000000;
  static constexpr int DataSizeOf = 4;
  static constexpr int DataSizeBits = 32;

  /// A word to write; read, it is the word as a const array gives it.
  class WordRef {
   public:
    WordRef(DigitsArray& digits, int index) : m_digits(digits), m_index(index) {}
    operator Word() const { return static_cast<const DigitsArray&>(m_digits)[m_index]; }
    WordRef& operator=(Word value);
    WordRef& operator=(const WordRef& other) {
      if (&other == this) return *this;
      return *this = static_cast<Word>(other);
    }

   private:
    DigitsArray& m_digits;
    int m_index;
  };

  explicit DigitsArray(int size, int used = 0) { Allocate(size, used); }
  /// The words with a zero word above them, so never negative.
  explicit DigitsArray(std::span<const Word> copyFrom);

  /// `size` + 1 zero words, of which `used` count.
  void Allocate(int size, int used = 0);
  int Count() const { return static_cast<int>(m_data.size()); }
  int DataUsed() const { return m_dataUsed; }

  bool IsNegative() const { return (m_data.back() & HiBitSet) != 0; }
  bool IsZero() const { return m_dataUsed == 0 || (m_dataUsed == 1 && m_data[0] == 0); }

  /// Counts the words up to the highest one that is not the sign, at least one; a negative number counts
  /// one all-ones word above them, so that -1 and -2^32 both use two.
  void ResetDataUsed();

  /// Beyond the stored words too: a short negative number may count its all-ones word without storing it.
  Word operator[](int index) const {
    return index < m_dataUsed && index < Count() ? m_data[index] : SignFill();
  }
  /// Writing checks only that the word is stored.
  WordRef operator[](int index) { return {*this, index}; }

  void CopyFrom(std::span<const Word> source, int sourceOffset, int offset, int length);
  /// The lowest `length` words, to `array` from `offset` on.
  void CopyTo(std::span<Word> array, int offset, int length) const;

  /// These shift in place, losing the bits that pass either end, and give the words left in use, at least
  /// one.
  static int ShiftLeft(std::span<Word> buffer, int shiftCount);
  static int ShiftRight(std::span<Word> buffer, int shiftCount);

  /// Within the stored words, for a number that is not negative.
  void ShiftLeft(int shiftCount) { m_dataUsed = ShiftLeft(m_data, shiftCount); }
  void ShiftRight(int shiftCount) { m_dataUsed = ShiftRight(m_data, shiftCount); }
  /// Grows by a word for the bits carried out at the top; for a number that is not negative.
  void ShiftLeftWithoutOverflow(int shiftCount);

 private:
  Word SignFill() const { return IsNegative() ? AllBits : 0; }

  std::vector<Word> m_data;
  int m_dataUsed = 0;
};

}  // namespace Keltrin
