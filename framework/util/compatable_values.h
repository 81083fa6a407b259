#pragma once

#include <functional>

#include "framework/util/ordered_map.h"

namespace Keltrin {

/// A map whose value for a key is made by a factory on first use; screens keep one controller for each list
/// row in it. Values enumerate in the order in which they were made.
template <class K, class V>
class CompatableValues {
 public:
  explicit CompatableValues(std::function<V(const K&)> onNewValueObjFunc)
      : m_onNewValueObjFunc(std::move(onNewValueObjFunc)) {}

  V& Get(const K& keyObj) {
    const auto found = m_values.find(keyObj);
    return found != m_values.end() ? found->second : m_values.AppendNew(keyObj, m_onNewValueObjFunc(keyObj));
  }

  /// The live map, not a copy.
  OrderedMap<K, V>& GetCompatable() { return m_values; }

  /// Any later `Get` throws.
  void Dispose() {
    m_values.clear();
    m_onNewValueObjFunc = nullptr;
  }

 private:
  OrderedMap<K, V> m_values;
  std::function<V(const K&)> m_onNewValueObjFunc;
};

}  // namespace Keltrin
