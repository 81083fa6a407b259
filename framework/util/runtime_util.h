#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "framework/util/json_record.h"
#include "platform/core/handle.h"

namespace Keltrin::RuntimeUtil {

/// A copy that shares nothing with `obj`, made by way of JSON: members that a record does not list get their
/// initial values.
template <class T>
T DeepCopy(const T& obj) {
  T copy = T();
  FromJsonValue(ToJsonValue(obj), copy);
  return copy;
}

template <class T>
std::weak_ptr<T> GetWeakReference(const std::shared_ptr<T>& obj) {
  return obj;
}

template <std::derived_from<Platform::Trackable> T>
Platform::Handle<T> GetWeakReference(T& obj) {
  return &obj;
}

}  // namespace Keltrin::RuntimeUtil

namespace Keltrin::EnumExtend {

template <class E>
struct Member {
  E value;
  std::optional<std::string_view> description;
};

/// An enum attaches its descriptions by a function `MembersOf(E)` beside it, which gives all its `Member`s.
/// Nothing for a member without one; a value that is no member throws std::invalid_argument.
template <class E>
std::optional<std::string_view> GetEnumDescription(E value) {
  for (const Member<E>& member : MembersOf(value)) {
    if (member.value == value) return member.description;
  }
  throw std::invalid_argument("The value names no member of its enum");
}

}  // namespace Keltrin::EnumExtend
