#pragma once

#include <algorithm>
#include <exception>
#include <map>
#include <memory>

#include "framework/prelude.h"

namespace Keltrin {

/// What becomes of an exception from the only listener of a list. Among several, each one's is always logged.
enum class FailurePolicy { LoneReachesSender, LogAll };

void LogListenerFailure(const std::exception& failure);

/// How a key is passed: texts as views, so that looking one up allocates nothing.
template <class Key>
using KeyArg = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

/// One list of listeners for each key. A running call keeps the listeners it began with, yet copies nothing:
/// a list is copied only when it is changed during a call.
template <class Key, class Listener>
class ListenerTable {
 public:
  /// A listener added twice is called twice.
  void Add(KeyArg<Key> key, Listener listener) { Edit(m_lists[Key(key)]).push_back(std::move(listener)); }

  /// Removes the first equal listener, if there is one.
  void Remove(KeyArg<Key> key, const Listener& listener) {
    const auto entry = m_lists.find(key);
    if (entry == m_lists.end()) return;
    List& list = Edit(entry->second);
    if (const auto found = std::find(list.begin(), list.end(), listener); found != list.end())
      list.erase(found);
    if (list.empty()) m_lists.erase(entry);
  }

  void RemoveAll(KeyArg<Key> key) {
    if (const auto entry = m_lists.find(key); entry != m_lists.end()) m_lists.erase(entry);
  }

  void Clear() { m_lists.clear(); }
  bool Has(KeyArg<Key> key) const { return m_lists.contains(key); }

  template <class... Args>
  void Call(FailurePolicy policy, KeyArg<Key> key, Args&&... args) const {
    const auto entry = m_lists.find(key);
    if (entry == m_lists.end()) return;
    const std::shared_ptr<const List> pass = entry->second;
    if (pass->size() == 1 && policy == FailurePolicy::LoneReachesSender) return pass->front()(args...);
    for (const Listener& listener : *pass) {
      try {
        listener(args...);
      } catch (const std::exception& failure) {
        LogListenerFailure(failure);
      }
    }
  }

 private:
  using List = std::vector<Listener>;

  /// The list, apart from any running call and rid of listeners whose objects have gone.
  static List& Edit(std::shared_ptr<List>& list) {
    if (!list) list = std::make_shared<List>();
    if (list.use_count() > 1) list = std::make_shared<List>(*list);
    std::erase_if(*list, [](const Listener& listener) { return !listener; });
    return *list;
  }

  std::map<Key, std::shared_ptr<List>, std::less<>> m_lists;
};

/// The listeners of a bus: for each message id a priority, a normal and a once list, delivered in that order.
template <class Key, class... Args>
class ListenerLists {
 public:
  using Id = KeyArg<Key>;
  using Listener = Delegate<Args...>;

  void AddPriorityListener(Id id, Listener listener) { m_priority.Add(id, std::move(listener)); }
  void AddListener(Id id, Listener listener) { m_normal.Add(id, std::move(listener)); }
  void AddOnceListener(Id id, Listener listener) { m_once.Add(id, std::move(listener)); }
  void RemovePriorityListener(Id id, const Listener& listener) { m_priority.Remove(id, listener); }
  void RemoveListener(Id id, const Listener& listener) { m_normal.Remove(id, listener); }
  void RemoveOnceListener(Id id, const Listener& listener) { m_once.Remove(id, listener); }

  bool HasListener(Id id) const { return m_priority.Has(id) || m_normal.Has(id) || m_once.Has(id); }

  void Clear() {
    m_priority.Clear();
    m_normal.Clear();
    m_once.Clear();
  }

  /// An exception that leaves this skips the later lists, and the once listeners stay.
  void Deliver(FailurePolicy policy, Id id, Args... args) {
    CallListeners(policy, id, args...);
    DropOnceListeners(id);
  }

  // The halves of `Deliver`, for a bus that must hold a lock during the second only.
  void CallListeners(FailurePolicy policy, Id id, Args... args) const {
    for (const auto* table : {&m_priority, &m_normal, &m_once}) table->Call(policy, id, args...);
  }
  void DropOnceListeners(Id id) { m_once.RemoveAll(id); }

 private:
  ListenerTable<Key, Listener> m_priority;
  ListenerTable<Key, Listener> m_normal;
  ListenerTable<Key, Listener> m_once;
};

}  // namespace Keltrin
