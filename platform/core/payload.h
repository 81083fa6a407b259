#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Platform {

[[noreturn]] void ThrowWrongPayload(const std::type_info& held, const std::type_info& wanted);

/// One value of any type, or nothing: what a message carries. It is read back as exactly the type that was
/// put in, except that every kind of text is held as `std::string`.
class Payload {
 public:
  Payload() = default;
  Payload(std::nullptr_t) {}
  Payload(const char* text) : m_value(std::string(text)) {}
  Payload(std::string_view text) : m_value(std::string(text)) {}
  template <class T>
  requires(!std::is_same_v<T, Payload>) Payload(T value) : m_value(std::move(value)) {}

  bool IsEmpty() const { return !m_value.has_value(); }

  /// The value, or null when it is absent or of another type.
  template <class T>
  const T* TryAs() const {
    return std::any_cast<T>(&m_value);
  }

  /// The value; throws when it is absent or of another type.
  template <class T>
  const T& As() const {
    const T* value = TryAs<T>();
    if (!value) ThrowWrongPayload(m_value.type(), typeid(T));
    return *value;
  }

 private:
  std::any m_value;
};

}  // namespace Platform
