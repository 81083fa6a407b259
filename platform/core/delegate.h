#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/handle.h"

namespace Platform {

/// Something to call later, with an identity.
///
/// - `{this, &MainUI::SetEnergy}` equals any other made the same way, allocates nothing, and is never called
///   after its object has gone.
/// - `{this, [=] { ... }}` is a lambda that is likewise dropped with the object, so it may capture `this`.
/// - A bare lambda or function always runs; it must hold handles and values only.
///
/// A lambda's delegate equals only its own copies. The target may take all of the arguments or none of them.
/// Calling an empty delegate does nothing.
template <class... Args>
class Delegate {
  template <class F>
  static constexpr bool kCallable = !std::is_member_pointer_v<F> && !std::is_same_v<F, Delegate> &&
                                    (std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>);

 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class T, class Signature, class Class>
  requires std::is_function_v<Signature> Delegate(T* object, Signature Class::*method)
      : m_call([](const Delegate& self, Args... args) {
          auto* target = static_cast<Class*>(self.m_object);
          const auto member = self.template Load<Signature Class::*>();
          if constexpr (std::is_invocable_v<Signature Class::*, Class*, Args...>) {
            (target->*member)(std::forward<Args>(args)...);
          } else {
            ((void)args, ...);
            (target->*member)();
          }
        }),
        m_object(const_cast<Class*>(static_cast<const Class*>(object))),
        m_owner(object ? object->Token() : LifeToken::Dead()) {
    Store(method);
  }

  template <class T, class Signature, class Class>
  Delegate(const Handle<T>& object, Signature Class::*method) : Delegate(object.Get(), method) {}

  template <class F>
  requires kCallable<F> Delegate(F function) {
    if constexpr (std::is_pointer_v<F>) {
      Store(function);
      m_call = [](const Delegate& self, Args... args) {
        F pointer = self.template Load<F>();
        Run(pointer, std::forward<Args>(args)...);
      };
    } else {
      m_closure = std::make_shared<F>(std::move(function));
      m_call = [](const Delegate& self, Args... args) {
        const std::shared_ptr<void> keep = self.m_closure;  // The call may overwrite this delegate.
        Run(*static_cast<F*>(keep.get()), std::forward<Args>(args)...);
      };
    }
  }

  template <class F>
  requires kCallable<F> Delegate(const Trackable* owner, F function) : Delegate(std::move(function)) {
    m_owner = owner ? owner->Token() : LifeToken::Dead();
  }

  void operator()(Args... args) const {
    if (*this) m_call(*this, std::forward<Args>(args)...);
  }

  /// True when a call would reach something.
  explicit operator bool() const { return m_call != nullptr && !m_owner.IsDead(); }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.m_owner == b.m_owner && a.m_code == b.m_code && a.m_closure == b.m_closure;
  }

 private:
  template <class F>
  static void Run(F& function, [[maybe_unused]] Args... args) {
    if constexpr (std::is_invocable_v<F&, Args...>) {
      function(std::forward<Args>(args)...);
    } else {
      function();
    }
  }

  template <class Pointer>
  void Store(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof m_code);
    std::memcpy(m_code.data(), &pointer, sizeof pointer);
  }

  template <class Pointer>
  Pointer Load() const {
    Pointer pointer;
    std::memcpy(&pointer, m_code.data(), sizeof pointer);
    return pointer;
  }

  void (*m_call)(const Delegate&, Args...) = nullptr;
  void* m_object = nullptr;
  LifeToken m_owner;
  std::array<std::uintptr_t, 2> m_code{};  ///< The bytes of a method or function pointer.
  std::shared_ptr<void> m_closure;
};

template <class T, class Result, class Class, class... Args>
Delegate(T*, Result (Class::*)(Args...)) -> Delegate<Args...>;

using Action = Delegate<>;

}  // namespace Platform
