#pragma once

#include <utility>

#include "framework/prelude.h"
#include "framework/util/text_format.h"

namespace Keltrin {

/// A value that calls a handler with (old, new) when it changes.
template <class T>
class BindableProperty {
 public:
  using ValueChangedHandler = Delegate<const T&, const T&>;

  explicit BindableProperty(T value = {}, ValueChangedHandler handler = {})
      : onValueChanged(std::move(handler)), m_value(std::move(value)) {}

  const T& Value() const { return m_value; }

  /// Stores the value and, if it differs, calls the handler.
  BindableProperty& operator=(T value) {
    if (value != m_value) onValueChanged(std::exchange(m_value, value), value);
    return *this;
  }

  /// Stores the value without calling the handler.
  void SetValue(T value) { m_value = std::move(value); }
  /// Calls the handler with the present value as both the old and the new one.
  void UpdateCurrValue() const { onValueChanged(m_value, m_value); }

  /// "null" for an empty optional.
  std::string ToString() const {
    if constexpr (requires { m_value.has_value(); }) {
      return m_value ? TextFormat::Format("{0}", *m_value) : "null";
    } else {
      return TextFormat::Format("{0}", m_value);
    }
  }

  ValueChangedHandler onValueChanged;

 private:
  T m_value;
};

}  // namespace Keltrin
