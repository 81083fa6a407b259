#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Keltrin {

/// 64 flags in one number. Each change gives the new value.
struct BitFieldFlags {
  int64_t AddFlag(int64_t flag) { return Value |= flag; }
  int64_t RemoveFlag(int64_t flag) { return Value &= ~flag; }
  int64_t ModifyFlag(bool isRemove, int64_t flag) { return isRemove ? RemoveFlag(flag) : AddFlag(flag); }

  /// Any bit of `flag` is enough.
  bool HasFlag(int64_t flag) const { return (Value & flag) != 0; }

  int64_t Value = 0;
};

/// A fixed number of booleans. Reaching past them throws std::out_of_range.
class BitMask {
 public:
  explicit BitMask(size_t length, bool defaultValue = false) : m_array(length, defaultValue) {}

  void Set(size_t index, bool value) { m_array.at(index) = value; }

  void SetLast(size_t length, bool value) {
    if (length > m_array.size()) throw std::out_of_range("The mask is shorter than that");
    std::fill_n(m_array.rbegin(), length, value);
  }

  bool IsAllTrue() const { return !Contains(false); }
  bool HasTrue() const { return Contains(true); }

 private:
  bool Contains(bool value) const {
    return std::find(m_array.begin(), m_array.end(), value) != m_array.end();
  }

  std::vector<bool> m_array;
};

}  // namespace Keltrin
