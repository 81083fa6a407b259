#pragma once

#include "framework/core/listener_table.h"
#include "framework/core/singleton.h"

namespace Keltrin {

/// A singleton bus whose listeners take typed arguments by value:
///
///   bus.AddListener<int, std::string>(id, {this, &Foo::OnScore});
///   bus.Dispatch(id, 5, std::string("bonus"));
///
/// A listener whose argument types differ from those sent counts as failing.
template <class T>
class BaseGenericDispatcher : public Singleton<T> {
 public:
  template <class... Args>
  void AddListener(int msgId, Delegate<Args...> callback) {
    m_listeners.Add(msgId, AnyListener(std::move(callback)));
  }

  template <class... Args>
  void RemoveListener(int msgId, Delegate<Args...> callback) {
    m_listeners.Remove(msgId, AnyListener(std::move(callback)));
  }

  template <class... Args>
  void Dispatch(int msgId, const Args&... args) {
    m_listeners.Call(FailurePolicy::LoneReachesSender, msgId, args...);
  }

  void Dispose() override {
    Singleton<T>::Dispose();
    m_listeners.Clear();
  }

 private:
  /// A delegate of any shape.
  class AnyListener {
   public:
    template <class... Args>
    explicit AnyListener(Delegate<Args...> callback)
        : m_callback(std::move(callback)),
          m_isCallable([](const Payload& held) { return static_cast<bool>(held.As<Delegate<Args...>>()); }),
          m_equals([](const Payload& held, const Payload& other) {
            const auto* sameShape = other.TryAs<Delegate<Args...>>();
            return sameShape && *sameShape == held.As<Delegate<Args...>>();
          }) {}

    template <class... Args>
    void operator()(const Args&... args) const {
      if (*this) m_callback.As<Delegate<Args...>>()(args...);
    }

    explicit operator bool() const { return m_isCallable(m_callback); }
    bool operator==(const AnyListener& other) const { return m_equals(m_callback, other.m_callback); }

   private:
    Payload m_callback;
    bool (*m_isCallable)(const Payload& held);
    bool (*m_equals)(const Payload& held, const Payload& other);
  };

  ListenerTable<int, AnyListener> m_listeners;
};

}  // namespace Keltrin
