#include <map>
#include <nlohmann/json.hpp>

#include "framework/util/json_value.h"
#include "framework/util/text_format.h"

namespace Keltrin {

/// Builds a JsonValue from the JSON library's parse events, which come without recursion; the library
/// dictates the names of the event methods.
class JsonParser {
 public:
  JsonValue TakeResult() { return std::move(m_result); }

  bool null() { return Store(nullptr); }
  bool boolean(bool value) { return Store(value); }
  bool number_integer(int64_t value) { return Store(value); }
  bool number_unsigned(uint64_t value) { return Store(value); }
  bool number_float(double value, const std::string&) { return Store(value); }
  bool string(std::string& value) { return Store(std::move(value)); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_array(size_t) { return Open(JsonValue::Array()); }
  bool start_object(size_t) { return Open(JsonValue::Object()); }
  bool end_array() { return Close(); }
  bool end_object() { return Close(); }

  /// A repeated key keeps its first place and its last value.
  bool key(std::string& name) {
    OpenContainer& open = m_open.back();
    auto& members = open.value.m_members;
    const auto [entry, isNew] = open.indexOfKey.try_emplace(name, members.size());
    if (isNew) members.emplace_back(std::move(name), nullptr);
    open.currentMember = entry->second;
    return true;
  }

  bool parse_error(size_t, const std::string&, const std::exception& error) {
    // The library quotes the offending token, which can be a secret, or as long as the input.
    constexpr size_t kMaxMessageLength = 240;
    std::string_view message = error.what();
    message = message.substr(0, message.find("; last read"));
    throw JsonError("malformed JSON: " +
                    TextFormat::ToValidUtf8(message.substr(message.find(' ') + 1, kMaxMessageLength)));
  }

 private:
  struct OpenContainer {
    JsonValue value;
    std::map<std::string, size_t> indexOfKey;
    size_t currentMember = 0;
  };

  bool Open(JsonValue container) {
    if (m_open.size() == JsonValue::kMaxDepth) {
      throw JsonError(TextFormat::Format("JSON nested deeper than {0} levels", JsonValue::kMaxDepth));
    }
    m_open.emplace_back().value = std::move(container);
    return true;
  }

  bool Close() {
    JsonValue container = std::move(m_open.back().value);
    m_open.pop_back();
    return Store(std::move(container));
  }

  bool Store(JsonValue value) {
    if (m_open.empty()) {
      m_result = std::move(value);
    } else if (OpenContainer& open = m_open.back(); open.value.IsArray()) {
      open.value.Add(std::move(value));
    } else {
      open.value.m_members[open.currentMember].second = std::move(value);
    }
    return true;
  }

  std::vector<OpenContainer> m_open;
  JsonValue m_result;
};

JsonValue JsonValue::Parse(std::string_view text) {
  JsonParser parser;
  nlohmann::json::sax_parse(text.begin(), text.end(), &parser);
  return parser.TakeResult();
}

}  // namespace Keltrin
