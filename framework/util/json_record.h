#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <type_traits>

#include "framework/util/json_value.h"
#include "framework/util/ordered_map.h"

/// Makes a struct a JSON record by listing its members once, for reading and for writing:
///
///   struct Gift {
///     std::string id;
///     double amount = 1;
///     std::optional<Provider> provider;
///     JSON_RECORD(id, amount, provider)
///   };
///   struct CashGift : Gift {
///     std::vector<int> steps;
///     JSON_RECORD_DERIVED(Gift, steps)
///   };
///
/// A member's name is its key; one trailing underscore is dropped, so `default_` has the key "default".
/// Members may be booleans, numbers, enums (as numbers), texts, BigInteger (as decimal text), JsonValue,
/// records, and `std::vector`, `std::optional`, `std::shared_ptr` or maps (OrderedMap where the order can be
/// seen; keys are texts or integers) of these. A base whose name holds a comma needs an alias.
///
/// Reading skips unknown keys and leaves members without a key alone. Null empties an optional, a pointer, a
/// text, a list or a map and leaves a plain record as it is. Any other wrong kind, and a number outside its
/// member's range, throws JsonError.
#define JSON_RECORD(...) JSON_RECORD_VISITORS(, __VA_ARGS__)
#define JSON_RECORD_DERIVED(Base, ...) JSON_RECORD_VISITORS(Base::VisitJsonMembers(jsonVisitor);, __VA_ARGS__)

// Templates, so that a record costs the compiler nothing in files that neither read nor write it.
#define JSON_RECORD_VISITORS(visitBase, ...)                        \
  template <class JsonVisitor>                                      \
  void VisitJsonMembers(const JsonVisitor& jsonVisitor) {           \
    visitBase jsonVisitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }                                                                 \
  template <class JsonVisitor>                                      \
  void VisitJsonMembers(const JsonVisitor& jsonVisitor) const {     \
    visitBase jsonVisitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }

namespace Keltrin {

class BigInteger;

/// Reads `json` over what `target` holds. After a JsonError the target may be partly read.
template <class T>
void FromJsonValue(const JsonValue& json, T& target);

template <class T>
JsonValue ToJsonValue(const T& source);

namespace JsonDetail {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
concept Optional = std::is_base_of_v<std::optional<typename T::value_type>, T>;
template <class T>
concept Map = requires {
  typename T::mapped_type;
};
template <class T>
concept List = !Map<T> && requires(T list) {
  list.push_back(*list.begin());
};

/// A place to read into, with its type erased so that the walking and the error paths are compiled once.
struct Target {
  template <class T>
  static Target Of(T& place) {
    return {&place,
            [](const JsonValue& json, void* erased) { FromJsonValue(json, *static_cast<T*>(erased)); }};
  }

  void* place;
  void (*read)(const JsonValue& json, void* place);
};

/// `names` is the macro's member list as text: "id, amount, provider".
void ReadMembers(const JsonValue& object, std::string_view names, std::initializer_list<Target> targets);
void WriteMember(JsonValue& object, std::string_view& names, JsonValue value);
void ReadItem(const JsonValue& item, size_t index, Target target);
void ReadMember(const JsonValue& value, std::string_view key, Target target);
JsonValue IntegerKey(const std::string& key);
void ReadBigInteger(const JsonValue& json, BigInteger& target);

struct Reader {
  template <class... Members>
  void operator()(std::string_view names, Members&... members) const {
    ReadMembers(object, names, {Target::Of(members)...});
  }

  const JsonValue& object;
};

struct Writer {
  template <class... Members>
  void operator()([[maybe_unused]] std::string_view names, const Members&... members) const {
    (WriteMember(object, names, ToJsonValue(members)), ...);
  }

  JsonValue& object;
};

template <class T>
void ReadList(const JsonValue& json, T& list) {
  list.clear();
  if (json.IsNull()) return;
  for (const JsonValue& item : json.Items()) {
    typename T::value_type value{};
    ReadItem(item, list.size(), Target::Of(value));
    list.push_back(std::move(value));
  }
}

template <class T>
void ReadMap(const JsonValue& json, T& map) {
  map.clear();
  if (json.IsNull()) return;
  for (const auto& [name, member] : json.Members()) {
    typename T::key_type key{};
    typename T::mapped_type value{};
    ReadMember(std::is_class_v<typename T::key_type> ? JsonValue(name) : IntegerKey(name), name,
               Target::Of(key));
    ReadMember(member, name, Target::Of(value));
    if constexpr (kIs<T, OrderedMap>) {
      map.AppendNew(std::move(key), std::move(value));
    } else {
      map.emplace(std::move(key), std::move(value));
    }
  }
}

}  // namespace JsonDetail

template <class T>
void FromJsonValue(const JsonValue& json, T& target) {
  using namespace JsonDetail;
  if constexpr (std::is_same_v<T, JsonValue>) {
    target = json;
  } else if constexpr (std::is_same_v<T, bool>) {
    target = json.AsBool();
  } else if constexpr (std::is_same_v<T, float>) {
    target = json.AsFloat();
  } else if constexpr (std::is_same_v<T, double>) {
    target = json.AsDouble();
  } else if constexpr (std::is_unsigned_v<T>) {
    target = static_cast<T>(json.AsUnsigned(std::numeric_limits<T>::max()));
  } else if constexpr (std::is_integral_v<T>) {
    target = static_cast<T>(json.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    FromJsonValue(json, number);
    target = static_cast<T>(number);
  } else if constexpr (std::is_same_v<T, std::string>) {
    target = json.IsNull() ? std::string() : json.AsText();
  } else if constexpr (std::is_same_v<T, BigInteger>) {
    ReadBigInteger(json, target);
  } else if constexpr (Optional<T>) {
    target.reset();
    if (!json.IsNull()) FromJsonValue(json, target.emplace());
  } else if constexpr (kIs<T, std::shared_ptr>) {
    target = json.IsNull() ? nullptr : std::make_shared<typename T::element_type>();
    if (target) FromJsonValue(json, *target);
  } else if constexpr (Map<T>) {
    ReadMap(json, target);
  } else if constexpr (List<T>) {
    ReadList(json, target);
  } else if (!json.IsNull()) {
    target.VisitJsonMembers(Reader{json});
  }
}

template <class T>
JsonValue ToJsonValue(const T& source) {
  using namespace JsonDetail;
  if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(source);
  } else if constexpr (std::is_convertible_v<const T&, JsonValue>) {
    return source;
  } else if constexpr (std::is_same_v<T, BigInteger>) {
    return source.ToString();
  } else if constexpr (Optional<T> || kIs<T, std::shared_ptr>) {
    return source ? ToJsonValue(*source) : JsonValue();
  } else if constexpr (Map<T>) {
    JsonValue object = JsonValue::Object();
    for (const auto& [key, value] : source) object.Set(ToJsonValue(key).ToString(), ToJsonValue(value));
    return object;
  } else if constexpr (List<T>) {
    JsonValue array = JsonValue::Array();
    for (const typename T::value_type& item : source) array.Add(ToJsonValue(item));
    return array;
  } else {
    JsonValue object = JsonValue::Object();
    source.VisitJsonMembers(Writer{object});
    return object;
  }
}

}  // namespace Keltrin
