#pragma once

#include <optional>
#include <stdexcept>

namespace Keltrin {

/// An optional for records that come from outside: reaching into an empty one throws, so a reply that lacks a
/// record is logged instead of ending the game.
template <class T>
class Nullable : public std::optional<T> {
 public:
  using std::optional<T>::optional;

  T& operator*() { return ValueOf(*this); }
  const T& operator*() const { return ValueOf(*this); }
  T* operator->() { return &ValueOf(*this); }
  const T* operator->() const { return &ValueOf(*this); }

 private:
  template <class Self>
  static auto& ValueOf(Self& self) {
    if (!self.has_value()) throw std::runtime_error("A record that is null was used");
    return self.value();
  }
};

}  // namespace Keltrin
