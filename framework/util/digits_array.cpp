#include "framework/util/digits_array.h"

#include <algorithm>
#include <utility>

namespace Keltrin {

DigitsArray::DigitsArray(Words words, bool isNegative) : m_words(std::move(words)), m_isNegative(isNegative) {
  while (!m_words.empty() && m_words.back() == SignFill()) m_words.pop_back();
}

size_t DigitsArray::DataUsed() const { return std::max<size_t>(m_words.size(), 1) + (m_isNegative ? 1 : 0); }

DigitsArray DigitsArray::ShiftLeft(size_t shiftCount) const {
  Words shifted(shiftCount / DataSizeBits, 0);
  uint64_t carry = 0;
  for (size_t i = 0; i <= m_words.size(); ++i) {
    carry |= uint64_t{(*this)[i]} << (shiftCount % DataSizeBits);
    shifted.push_back(static_cast<Word>(carry));
    carry >>= DataSizeBits;
  }
  return DigitsArray(std::move(shifted), m_isNegative);
}

DigitsArray DigitsArray::ShiftRight(size_t shiftCount) const {
  Words shifted;
  for (size_t i = shiftCount / DataSizeBits; i < m_words.size(); ++i) {
    const uint64_t pair = uint64_t{(*this)[i + 1]} << DataSizeBits | m_words[i];
    shifted.push_back(static_cast<Word>(pair >> (shiftCount % DataSizeBits)));
  }
  return DigitsArray(std::move(shifted), m_isNegative);
}

}  // namespace Keltrin
