#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Keltrin {

/// Text that is not JSON, or JSON that does not fit its record. The message names the member at fault, as in
/// "data.gifts[2].amount: expected a number, found a text".
class JsonError : public std::runtime_error {
 public:
  explicit JsonError(const std::string& problem, const std::string& path = {});

  /// The same error as seen from one level further out; `step` is a member's name or "[index]".
  JsonError Within(std::string_view step) const;

 private:
  std::string m_problem;
  std::string m_path;
};

/// Any JSON value: what a record's untyped member holds, and the form between text and records. Objects keep
/// their members in order. Asking a value for another kind than it has throws JsonError.
class JsonValue {
 public:
  enum class Kind : uint8_t { Null, Bool, Integer, Real, Text, Array, Object };
  using Member = std::pair<std::string, JsonValue>;

  /// Deeper text is refused, so that neither reading nor freeing a value can overflow the stack.
  static constexpr size_t kMaxDepth = 64;

  JsonValue();
  JsonValue(std::nullptr_t) : JsonValue() {}
  template <std::integral T>
  JsonValue(T value) : JsonValue() {
    m_kind = std::same_as<T, bool> ? Kind::Bool : Kind::Integer;
    m_isNegative = value < T{};
    m_bits = static_cast<uint64_t>(value);
  }
  JsonValue(double value);
  /// Keeps the float's own digits: 0.1f is written as 0.1.
  JsonValue(float value);
  JsonValue(std::string text);
  JsonValue(std::string_view text);
  JsonValue(const char* text);

  JsonValue(const JsonValue& other);
  JsonValue(JsonValue&& other) noexcept;
  JsonValue& operator=(JsonValue other) noexcept;
  ~JsonValue();

  static JsonValue Array(std::initializer_list<JsonValue> items = {});
  static JsonValue Object(std::initializer_list<Member> members = {});
  static JsonValue Parse(std::string_view text);

  Kind GetKind() const { return m_kind; }
  bool IsNull() const { return m_kind == Kind::Null; }
  bool IsNumber() const { return m_kind == Kind::Integer || m_kind == Kind::Real; }
  bool IsText() const { return m_kind == Kind::Text; }
  bool IsArray() const { return m_kind == Kind::Array; }
  bool IsObject() const { return m_kind == Kind::Object; }

  bool AsBool() const;
  /// A whole number, also one written as 3.0, within the bounds.
  int64_t AsInteger(int64_t min = INT64_MIN, int64_t max = INT64_MAX) const;
  uint64_t AsUnsigned(uint64_t max = UINT64_MAX) const;
  double AsDouble() const;
  float AsFloat() const;
  const std::string& AsText() const;
  const std::vector<JsonValue>& Items() const;
  const std::vector<Member>& Members() const;

  /// Null when this is no object or has no such member.
  const JsonValue* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  /// A null value when there is no such member, so that lookups chain: `reply["data"]["basic"].Has("USD")`.
  const JsonValue& operator[](std::string_view key) const;

  /// A null value becomes an array by its first `Add`, an object by its first `Set`.
  void Add(JsonValue item);
  void Set(std::string_view key, JsonValue value);

  /// JSON text, numbers in their shortest exact form. A number that is not finite throws.
  std::string Dump() const;
  std::string DumpIndented() const;

  /// The value as plain text: a text without its quotes, "True" or "False", nothing for null, else `Dump()`.
  std::string ToString() const;

  /// Numbers compare by value, objects without regard to the order of their members.
  bool operator==(const JsonValue& other) const;

 private:
  friend class JsonParser;

  void Expect(Kind kind) const;
  JsonValue AsWholeNumber() const;
  void Write(std::string& out, bool isIndented, size_t depth) const;

  Kind m_kind = Kind::Null;
  bool m_isNegative = false;  ///< Whether `m_bits` is a negative two's complement number.
  uint64_t m_bits = 0;
  double m_real = 0;
  std::string m_text;
  std::vector<JsonValue> m_items;
  std::vector<Member> m_members;
};

}  // namespace Keltrin
