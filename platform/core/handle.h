#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>

namespace Platform {

class Trackable;

/// Tells whether one `Trackable` still lives. Copying it costs nothing and it may outlive its object.
class LifeToken {
 public:
  LifeToken() = default;
  /// The token of an object that has already gone.
  static LifeToken Dead() { return {&kDeadCell, 1}; }

  bool IsAlive() const { return m_cell != nullptr && *m_cell == m_serial; }
  /// True once a watched object has gone; a token that never watched anything is neither alive nor dead.
  bool IsDead() const { return m_cell != nullptr && *m_cell != m_serial; }
  bool IsBound() const { return m_cell != nullptr; }
  bool operator==(const LifeToken&) const = default;

 private:
  friend class Trackable;
  LifeToken(const std::uint64_t* cell, std::uint64_t serial) : m_cell(cell), m_serial(serial) {}

  static constexpr std::uint64_t kDeadCell = 0;
  const std::uint64_t* m_cell = nullptr;
  std::uint64_t m_serial = 0;
};

/// The base of everything that a `Handle` or a `Delegate` can point at. Main thread only.
///
/// An object is alive until it is expired or deleted. Expiring comes first for anything that may be destroyed
/// from inside its own code: handles read as null at once, and the memory is freed at the end of the frame.
class Trackable {
 public:
  Trackable();
  virtual ~Trackable();
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;

  bool IsAlive() const { return m_cell != nullptr; }
  LifeToken Token() const { return m_cell ? LifeToken(m_cell, *m_cell) : LifeToken::Dead(); }

  /// How many objects are alive; it levels off in a game that leaks none.
  static std::size_t LiveCount();

 protected:
  /// Makes every handle to this object null. Harmless when repeated.
  void Expire();

 private:
  friend void Retire(std::unique_ptr<Trackable> object);

  std::uint64_t* m_cell;
};

/// Expires the object now and frees it at the end of the frame.
void Retire(std::unique_ptr<Trackable> object);

/// Frees what was retired. The frame loop calls it when no game code is on the stack.
void FreeRetired();

[[noreturn]] void ThrowNullHandle(const std::type_info& type);

/// A reference that does not own, and that reads as null once its object has gone.
/// Reaching through a null handle throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : m_object(object), m_token(object ? object->Token() : LifeToken()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(const std::shared_ptr<U>& owner) : Handle(owner.get()) {}

  /// The object, or null. Do not keep the pointer beyond the current call.
  T* Get() const { return m_token.IsAlive() ? m_object : nullptr; }
  T* operator->() const {
    if (!m_token.IsAlive()) ThrowNullHandle(typeid(Handle));
    return m_object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return m_token.IsAlive(); }

  /// The same object as another class; null when it is not one.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  LifeToken Token() const { return m_token.IsBound() ? m_token : LifeToken::Dead(); }

  /// All null handles are equal, so a destroyed object's handle equals `nullptr`.
  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  /// Equality and hash that do not change when the object goes: use these to key a map by handle.
  struct Identity {
    std::size_t operator()(const Handle& handle) const { return std::hash<const void*>()(handle.m_object); }
    bool operator()(const Handle& a, const Handle& b) const { return a.m_token == b.m_token; }
  };

 private:
  T* m_object = nullptr;
  LifeToken m_token;
};

/// Ownership of an object built by `Make`. When the last owner lets go, the object is retired, so it may drop
/// its own last owner from inside one of its methods.
template <class T>
using Owned = std::shared_ptr<T>;

/// Constructs an object and then, if it has a public `OnMade()`, calls that. Base classes use `OnMade` to run
/// virtual hooks, which a constructor cannot.
template <std::derived_from<Trackable> T, class... Args>
Owned<T> Make(Args&&... args) {
  Owned<T> object(std::make_unique<T>(std::forward<Args>(args)...).release(),
                  [](T* last) { Retire(std::unique_ptr<Trackable>(last)); });
  if constexpr (requires { object->OnMade(); }) object->OnMade();
  return object;
}

}  // namespace Platform
