#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/delegate.h"
#include "platform/core/log.h"

namespace Platform {

/// A list of listeners that its owner calls together, in the order they were added.
///
/// A listener may change the list or destroy its owner; the running pass keeps the listeners it began with. A
/// listener's exception is logged and the others still run. Calling allocates nothing.
template <class... Args>
class Event {
 public:
  using Listener = Delegate<Args...>;

  /// Adds the listener unless an equal one is there.
  void Add(Listener listener) {
    Remove(listener);
    Edit().push_back(std::move(listener));
  }
  /// Makes this the only listener.
  void Set(Listener listener) {
    Clear();
    Add(std::move(listener));
  }
  void Remove(const Listener& listener) {
    if (m_listeners) std::erase_if(Edit(), [&](const Listener& held) { return !held || held == listener; });
  }
  void Clear() { m_listeners.reset(); }
  bool IsEmpty() const { return !m_listeners || m_listeners->empty(); }

  void operator()(Args... args) const {
    const std::shared_ptr<const List> pass = m_listeners;
    if (!pass) return;
    for (const Listener& listener : *pass) Guarded([&] { listener(args...); });
  }

 private:
  using List = std::vector<Listener>;

  /// The list, copied first if a running pass shares it.
  List& Edit() {
    if (!m_listeners) m_listeners = std::make_shared<List>();
    if (m_listeners.use_count() > 1) m_listeners = std::make_shared<List>(*m_listeners);
    return *m_listeners;
  }

  std::shared_ptr<List> m_listeners;
};

}  // namespace Platform
