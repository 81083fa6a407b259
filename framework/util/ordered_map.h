#pragma once

#include <initializer_list>
#include <list>
#include <stdexcept>
#include <utility>

namespace Keltrin {

/// A small map that keeps its entries in the order in which their keys were first set, for maps whose
/// order can be seen: on the wire, in a file or on a screen. It is spelt like the standard maps. Keys need
/// only `==`, a lookup walks the entries, and a reference to a value stays good until that entry is erased.
template <class K, class V>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  iterator begin() { return m_entries.begin(); }
  iterator end() { return m_entries.end(); }
  const_iterator begin() const { return m_entries.begin(); }
  const_iterator end() const { return m_entries.end(); }
  size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }
  void clear() { m_entries.clear(); }

  iterator find(const K& key) { return FindIn(*this, key); }
  const_iterator find(const K& key) const { return FindIn(*this, key); }
  bool contains(const K& key) const { return find(key) != end(); }

  /// Throws std::out_of_range for a missing key.
  V& at(const K& key) { return ValueIn(*this, key); }
  const V& at(const K& key) const { return ValueIn(*this, key); }

  V& operator[](const K& key) {
    const auto found = find(key);
    return found != end() ? found->second : AppendNew(key, V{});
  }

  /// Adds an entry without a lookup, for a key that is known to be new.
  V& AppendNew(K key, V value) { return m_entries.emplace_back(std::move(key), std::move(value)).second; }

  iterator erase(const_iterator entry) { return m_entries.erase(entry); }
  size_t erase(const K& key) {
    const auto found = find(key);
    if (found == end()) return 0;
    m_entries.erase(found);
    return 1;
  }

  /// Order counts.
  bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

 private:
  template <class Self>
  static auto FindIn(Self& self, const K& key) {
    auto entry = self.begin();
    while (entry != self.end() && !(entry->first == key)) ++entry;
    return entry;
  }

  template <class Self>
  static auto& ValueIn(Self& self, const K& key) {
    const auto found = self.find(key);
    if (found == self.end()) throw std::out_of_range("The map has no such key");
    return found->second;
  }

  std::list<value_type> m_entries;
};

}  // namespace Keltrin
