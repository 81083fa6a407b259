#pragma once

#include "framework/util/json_record.h"

/// The JSON entry point: records, lists and maps to text and back. Every failure is a JsonError.
namespace Keltrin::SerializeUtil {

template <class T>
std::string ToJson(const T& object) {
  return ToJsonValue(object).Dump();
}

template <class T>
std::string ToJsonIndented(const T& object) {
  return ToJsonValue(object).DumpIndented();
}

/// A new T whose members without a key keep their initial values; with no T given, any JSON value.
template <class T = JsonValue>
T ToObject(std::string_view json) {
  T object = T();
  FromJsonValue(JsonValue::Parse(json), object);
  return object;
}

}  // namespace Keltrin::SerializeUtil
