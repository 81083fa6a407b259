#include "framework/util/json_record.h"

#include <algorithm>

#include "framework/util/big_integer.h"
#include "framework/util/text_format.h"

namespace Keltrin::JsonDetail {
namespace {

/// Takes the first name off a list such as "id, default_" and gives its key.
std::string_view TakeKey(std::string_view& names) {
  std::string_view key = names.substr(0, names.find_first_of(", "));
  names.remove_prefix(std::min(names.find_first_not_of(", ", key.size()), names.size()));
  if (key.ends_with('_')) key.remove_suffix(1);
  return key;
}

}  // namespace

void ReadMembers(const JsonValue& object, std::string_view names, std::initializer_list<Target> targets) {
  if (object.Members().empty()) return;
  for (const Target& target : targets) {
    const std::string_view key = TakeKey(names);
    if (const JsonValue* value = object.Find(key)) ReadMember(*value, key, target);
  }
}

void WriteMember(JsonValue& object, std::string_view& names, JsonValue value) {
  object.Set(TakeKey(names), std::move(value));
}

void ReadItem(const JsonValue& item, size_t index, Target target) {
  try {
    target.read(item, target.place);
  } catch (const JsonError& error) {
    throw error.Within(TextFormat::Format("[{0}]", index));
  }
}

void ReadMember(const JsonValue& value, std::string_view key, Target target) {
  try {
    target.read(value, target.place);
  } catch (const JsonError& error) {
    throw error.Within(key);
  }
}

JsonValue IntegerKey(const std::string& key) {
  // Only an integer's one plain spelling passes, so that two keys never name the same entry.
  try {
    JsonValue number = JsonValue::Parse(key);
    if (number.GetKind() == JsonValue::Kind::Integer && number.Dump() == key) return number;
  } catch (const JsonError&) {
    // Reported below, in terms of the key.
  }
  throw JsonError("expected a whole number as the key", key);
}

void ReadBigInteger(const JsonValue& json, BigInteger& target) {
  try {
    if (json.IsNull()) {
      target = BigInteger();
    } else {
      target = BigInteger(json.GetKind() == JsonValue::Kind::Integer ? json.Dump() : json.AsText());
    }
  } catch (const std::out_of_range&) {
    throw JsonError("expected a whole number in decimal digits");
  }
}

}  // namespace Keltrin::JsonDetail
