#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "framework/util/log_util.h"
#include "framework/util/ordered_map.h"
#include "platform/core/payload.h"

namespace Keltrin {

/// A stack of idle objects, so that short-lived ones need not be made again. Once warm, `Get` and `Release`
/// allocate nothing. An element that is never given back is simply freed. Main thread only.
template <class T>
class ObjectPool {
 public:
  using ElementAction = std::function<void(T&)>;

  ObjectPool() = default;
  ObjectPool(ElementAction actionOnGet, ElementAction actionOnRelease)
      : m_actionOnGet(std::move(actionOnGet)), m_actionOnRelease(std::move(actionOnRelease)) {}

  /// How many elements this pool has made.
  int CountAll() const { return m_countAll; }
  int CountInactive() const { return static_cast<int>(m_stack.size()); }
  int CountActive() const { return CountAll() - CountInactive(); }

  std::shared_ptr<T> Get() {
    RequireUsable();
    std::shared_ptr<T> element;
    if (m_stack.empty()) {
      element = std::make_shared<T>();
      ++m_countAll;
    } else {
      element = std::move(m_stack.back());
      m_stack.pop_back();
    }
    if (m_actionOnGet) m_actionOnGet(*element);
    return element;
  }

  void Release(std::shared_ptr<T> element) {
    RequireUsable();
    if (!element) throw std::invalid_argument("Nothing was given back to the pool");
    if (!m_stack.empty() && m_stack.back() == element) {
      LogUtil::LogError("[ObjectPool]error. Trying to destroy object that is already released to pool.");
    }
    if (m_actionOnRelease) m_actionOnRelease(*element);
    m_stack.push_back(std::move(element));
  }

  /// Drops the idle elements.
  void Clear() { m_stack.clear(); }

  /// Any later `Get` or `Release` throws.
  void Dispose() {
    Clear();
    m_actionOnGet = nullptr;
    m_actionOnRelease = nullptr;
    m_isDisposed = true;
  }

 private:
  void RequireUsable() const {
    if (m_isDisposed) throw std::logic_error("The pool has been disposed");
  }

  std::vector<std::shared_ptr<T>> m_stack;
  ElementAction m_actionOnGet;
  ElementAction m_actionOnRelease;
  int m_countAll = 0;
  bool m_isDisposed = false;
};

/// The program's one pool of a collection type. It hands out empty collections.
template <class Collection>
class CollectionPool {
 public:
  static std::shared_ptr<Collection> Get() { return Pool().Get(); }
  static void Release(std::shared_ptr<Collection> collection) { Pool().Release(std::move(collection)); }

 private:
  static ObjectPool<Collection>& Pool() {
    static ObjectPool<Collection> pool(nullptr, [](Collection& collection) { collection.clear(); });
    return pool;
  }
};

template <class T>
using ListPool = CollectionPool<std::vector<T>>;

template <class K, class V>
using DictionaryPool = CollectionPool<OrderedMap<K, V>>;

using ArrayListPool = ListPool<Platform::Payload>;

}  // namespace Keltrin
