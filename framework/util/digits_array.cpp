#include "framework/util/digits_array.h"

#include <algorithm>
#include <stdexcept>

namespace Keltrin {
namespace {

void RequireRange(int offset, int length, size_t size) {
  if (offset < 0 || length < 0 || static_cast<size_t>(offset) + static_cast<size_t>(length) > size) {
    throw std::out_of_range("The words lie outside the array");
  }
}

int WordsInUse(std::span<const DigitsArray::Word> buffer) {
  const auto top =
      std::find_if(buffer.rbegin(), buffer.rend(), [](DigitsArray::Word word) { return word != 0; });
  return std::max(static_cast<int>(buffer.rend() - top), 1);
}

}  // namespace

DigitsArray::WordRef& DigitsArray::WordRef::operator=(Word value) {
  m_digits.m_data.at(static_cast<size_t>(m_index)) = value;
  return *this;
}

DigitsArray::DigitsArray(std::span<const Word> copyFrom) {
  Allocate(static_cast<int>(copyFrom.size()));
  std::ranges::copy(copyFrom, m_data.begin());
  ResetDataUsed();
}

void DigitsArray::Allocate(int size, int used) {
  m_data.assign(static_cast<size_t>(size) + 1, 0);
  m_dataUsed = used;
}

void DigitsArray::ResetDataUsed() {
  const Word fill = SignFill();
  m_dataUsed = Count();
  while (m_dataUsed > 1 && m_data[m_dataUsed - 1] == fill) --m_dataUsed;
  if (IsNegative()) ++m_dataUsed;
}

void DigitsArray::CopyFrom(std::span<const Word> source, int sourceOffset, int offset, int length) {
  RequireRange(sourceOffset, length, source.size());
  RequireRange(offset, length, m_data.size());
  std::copy_n(source.begin() + sourceOffset, length, m_data.begin() + offset);
}

void DigitsArray::CopyTo(std::span<Word> array, int offset, int length) const {
  RequireRange(0, length, m_data.size());
  RequireRange(offset, length, array.size());
  std::copy_n(m_data.begin(), length, array.begin() + offset);
}

namespace {

/// Shifts the words up by at most one word's bits, and returns what falls out of the top.
DigitsArray::Word ShiftUpOnce(std::span<DigitsArray::Word> buffer, int step) {
  uint64_t carry = 0;
  for (DigitsArray::Word& word : buffer) {
    const uint64_t shifted = uint64_t{word} << step | carry;
    word = static_cast<DigitsArray::Word>(shifted);
    carry = shifted >> DigitsArray::DataSizeBits;
  }
  return static_cast<DigitsArray::Word>(carry);
}

}  // namespace

int DigitsArray::ShiftLeft(std::span<Word> buffer, int shiftCount) {
  for (int count = shiftCount; count > 0; count -= DataSizeBits)
    ShiftUpOnce(buffer, std::min(count, DataSizeBits));
  return WordsInUse(buffer);
}

int DigitsArray::ShiftRight(std::span<Word> buffer, int shiftCount) {
  for (int count = shiftCount; count > 0; count -= DataSizeBits) {
    const int step = std::min(count, DataSizeBits);
    uint64_t carry = 0;
    for (auto word = buffer.rbegin(); word != buffer.rend(); ++word) {
      const uint64_t shifted = (uint64_t{*word} << DataSizeBits) >> step | carry;
      *word = static_cast<Word>(shifted >> DataSizeBits);
      carry = shifted << DataSizeBits;
    }
  }
  return WordsInUse(buffer);
}

void DigitsArray::ShiftLeftWithoutOverflow(int shiftCount) {
  std::vector<Word> words(m_data.begin(), m_data.begin() + m_dataUsed);
  for (int count = shiftCount; count > 0; count -= DataSizeBits) {
    if (const Word carry = ShiftUpOnce(words, std::min(count, DataSizeBits)); carry != 0)
      words.push_back(carry);
  }
  *this = DigitsArray(words);
}

}  // namespace Keltrin
