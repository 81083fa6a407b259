/*
 * Stores one JSON value and writes it back out as text. A value is a kind tag beside separate
 * storage for numbers, text, items and members, and the typed readers check the tag and throw
 * JsonError on a mismatch. Whole numbers are kept as 64 raw bits with a sign flag, so that the
 * full signed and unsigned ranges both fit without loss. `Write` walks the tree recursively for
 * both dump methods, and an error raised below an object collects member names on its way out.
 */
#include "framework/util/json_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "framework/util/text_format.h"

namespace Keltrin {
namespace {

using Kind = JsonValue::Kind;

constexpr size_t kIndentWidth = 2;
// The first double past the range of int64_t. INT64_MAX itself has no exact double and would round
// up to this value.
constexpr double kTwoToThe63 = 0x1p63;
/// Halfway between the largest float and the next power of two: from here on a double rounds to infinity.
constexpr double kFloatOverflow = 0x1.ffffffp127;

std::string Describe(Kind kind) {
  switch (kind) {
    case Kind::Null: return "null";
    case Kind::Bool: return "true or false";
    case Kind::Integer:
    case Kind::Real: return "a number";
    case Kind::Text: return "a text";
    case Kind::Array: return "a list";
    case Kind::Object: break;
  }
  return "an object";
}

template <class T>
std::string Shortest(T number) {
  // The shortest form of a double takes at most 24 characters and a 64-bit integer at most 20, so
  // the conversion cannot run out of room and its error code is not looked at.
  char buffer[32];
  return {buffer, std::to_chars(buffer, std::end(buffer), number).ptr};
}

std::string RealText(double number) {
  // JSON has no notation for infinity or NaN, while std::to_chars would write "inf" or "nan"
  // without complaint.
  if (!std::isfinite(number)) throw JsonError("a number that is not finite cannot be written");
  // 1000000 reads better than 1e+06, and a peer that wants an integer accepts it.
  const bool isSmallWhole = std::abs(number) < 1e15 && number == std::trunc(number);
  // Below 1e15 a whole double converts to int64_t exactly, so 3.0 is written as 3. Negative zero
  // takes this way too and loses its sign.
  return isSmallWhole ? Shortest(static_cast<int64_t>(number)) : Shortest(number);
}

// A plain widening of 0.1f gives 0.10000000149011612. Going through the shortest digits, "0.1",
// gives the double 0.1 instead. NaN fails the comparison at the end and is returned as it came.
double WidenByDigits(float value) {
  const std::string digits = Shortest(value);
  double wide = value;
  std::from_chars(digits.data(), digits.data() + digits.size(), wide);
  // For a rare float the way back through a double rounds twice and misses; that one keeps its exact value.
  return static_cast<float>(wide) == value ? wide : value;
}

void WriteText(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : TextFormat::ToValidUtf8(text)) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // Where char is signed, the bytes of a multi-byte character are negative. Without the cast
        // they would count as control characters and be escaped one by one.
        if (static_cast<unsigned char>(c) < ' ') {
          out += TextFormat::Format("\\u{0:x4}", static_cast<int>(c));
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

}  // namespace

// Problem and path are also kept apart from the joined message, so that `Within` can lengthen the
// path without taking the message to pieces.
JsonError::JsonError(const std::string& problem, const std::string& path)
    : std::runtime_error(path.empty() ? problem : path + ": " + problem), m_problem(problem), m_path(path) {}

JsonError JsonError::Within(std::string_view step) const {
  // An index attaches without a dot: the step "gifts" before "[2].amount" gives "gifts[2].amount",
  // and "[2]" before "amount" gives "[2].amount".
  const bool needsDot = !m_path.empty() && m_path.front() != '[';
  return JsonError(m_problem, std::string(step) + (needsDot ? "." : "") + m_path);
}

JsonValue::JsonValue() = default;
JsonValue::JsonValue(double value) : m_kind(Kind::Real), m_real(value) {}
JsonValue::JsonValue(float value) : JsonValue(WidenByDigits(value)) {}
JsonValue::JsonValue(std::string text) : m_kind(Kind::Text), m_text(std::move(text)) {}
JsonValue::JsonValue(std::string_view text) : JsonValue(std::string(text)) {}
// The pointer must not be null. Without this overload a literal would fit std::string and
// std::string_view equally well, and the call would be ambiguous.
JsonValue::JsonValue(const char* text) : JsonValue(std::string(text)) {}
JsonValue::JsonValue(const JsonValue& other) = default;
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue::~JsonValue() = default;

// Taken by value, so that a value can be assigned one of its own members.
JsonValue& JsonValue::operator=(JsonValue other) noexcept {
  // The copy was made before this body runs, so a failed allocation leaves the target untouched.
  // The swaps cannot throw, and the old content is freed together with `other`.
  m_kind = other.m_kind;
  m_isNegative = other.m_isNegative;
  m_bits = other.m_bits;
  m_real = other.m_real;
  m_text.swap(other.m_text);
  m_items.swap(other.m_items);
  m_members.swap(other.m_members);
  return *this;
}

JsonValue JsonValue::Array(std::initializer_list<JsonValue> items) {
  JsonValue array;
  array.m_kind = Kind::Array;
  array.m_items = items;
  return array;
}

JsonValue JsonValue::Object(std::initializer_list<Member> members) {
  JsonValue object;
  object.m_kind = Kind::Object;
  // Going through `Set` keeps keys unique: for a repeated key the last value wins, at the place of
  // the first.
  for (const auto& [key, value] : members) object.Set(key, value);
  return object;
}

void JsonValue::Expect(Kind kind) const {
  if (m_kind != kind) throw JsonError("expected " + Describe(kind) + ", found " + Describe(m_kind));
}

bool JsonValue::AsBool() const {
  Expect(Kind::Bool);
  return m_bits != 0;
}

// Gives a value of kind Integer, so that the callers need to look only at the bits and the sign
// flag. NaN differs from itself and fails the whole-number test; infinity passes that one and
// fails the range test.
JsonValue JsonValue::AsWholeNumber() const {
  if (m_kind == Kind::Integer) return *this;
  Expect(Kind::Real);
  if (m_real != std::trunc(m_real)) throw JsonError("expected a whole number, found " + Shortest(m_real));
  // This has to come before the cast, which is undefined for a double outside the range of
  // int64_t.
  if (std::abs(m_real) >= kTwoToThe63) throw JsonError(Shortest(m_real) + " is out of range");
  return static_cast<int64_t>(m_real);
}

int64_t JsonValue::AsInteger(int64_t min, int64_t max) const {
  const JsonValue whole = AsWholeNumber();
  const auto value = static_cast<int64_t>(whole.m_bits);
  // Unsigned values from 2^63 up turn negative in the cast while their flag says otherwise:
  // 18446744073709551615 would read as -1.
  const bool hasWrapped = (value < 0) != whole.m_isNegative;
  if (hasWrapped || value < min || value > max) throw JsonError(Dump() + " is out of range");
  return value;
}

uint64_t JsonValue::AsUnsigned(uint64_t max) const {
  const JsonValue whole = AsWholeNumber();
  // The bits of -1 are the largest uint64_t, which the default `max` would let through, so the
  // sign is tested first.
  if (whole.m_isNegative || whole.m_bits > max) throw JsonError(Dump() + " is out of range");
  return whole.m_bits;
}

double JsonValue::AsDouble() const {
  if (m_kind == Kind::Integer) {
    return m_isNegative ? static_cast<double>(static_cast<int64_t>(m_bits)) : static_cast<double>(m_bits);
  }
  Expect(Kind::Real);
  return m_real;
}

float JsonValue::AsFloat() const {
  const double value = AsDouble();
  if (std::abs(value) >= kFloatOverflow) throw JsonError(Shortest(value) + " is out of range");
  constexpr double kLargest = std::numeric_limits<float>::max();
  // Values a little above the largest float still round to it. Clamping first keeps the cast
  // inside the float's range.
  return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

const std::string& JsonValue::AsText() const {
  Expect(Kind::Text);
  return m_text;
}

// The reference points into this value: it ends with the value, and a later `Add` can move the
// elements.
const std::vector<JsonValue>& JsonValue::Items() const {
  Expect(Kind::Array);
  return m_items;
}

const std::vector<JsonValue::Member>& JsonValue::Members() const {
  Expect(Kind::Object);
  return m_members;
}

// A linear search, since members stay in insertion order. The kind is not checked; without members
// the search simply ends in null.
const JsonValue* JsonValue::Find(std::string_view key) const {
  const auto found = std::ranges::find(m_members, key, &Member::first);
  return found == m_members.end() ? nullptr : &found->second;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
  // One shared null outlives the call, so the returned reference stays valid. It has no members,
  // so a further lookup on it gives the same null again.
  static const JsonValue kMissing;
  const JsonValue* member = Find(key);
  return member ? *member : kMissing;
}

void JsonValue::Add(JsonValue item) {
  // The kind must change before `Expect`, which would refuse a null. Any other kind throws and
  // keeps its content.
  if (IsNull()) m_kind = Kind::Array;
  Expect(Kind::Array);
  m_items.push_back(std::move(item));
}

void JsonValue::Set(std::string_view key, JsonValue value) {
  if (IsNull()) m_kind = Kind::Object;
  Expect(Kind::Object);
  const auto found = std::ranges::find(m_members, key, &Member::first);
  if (found == m_members.end()) {
    m_members.emplace_back(key, std::move(value));
  } else {
    found->second = std::move(value);
  }
}

void JsonValue::Write(std::string& out, bool isIndented, size_t depth) const {
  const auto writeElements = [&](const auto& elements, char open, char close, auto writeElement) {
    const auto breakLine = [&](size_t level) {
      if (isIndented) out.append("\n").append(level * kIndentWidth, ' ');
    };
    out += open;
    for (const auto& element : elements) {
      // Compares addresses, not values, so that a later element equal to the first still gets its
      // comma.
      if (&element != &elements.front()) out += ',';
      breakLine(depth + 1);
      writeElement(element);
    }
    // An empty list or object stays on one line, as [] or {}.
    if (!elements.empty()) breakLine(depth);
    out += close;
  };

  switch (m_kind) {
    case Kind::Null: out += "null"; break;
    case Kind::Bool: out += m_bits != 0 ? "true" : "false"; break;
    case Kind::Integer:
      out += m_isNegative ? Shortest(static_cast<int64_t>(m_bits)) : Shortest(m_bits);
      break;
    case Kind::Real: out += RealText(m_real); break;
    case Kind::Text: WriteText(out, m_text); break;
    case Kind::Array:
      writeElements(m_items, '[', ']',
                    [&](const JsonValue& item) { item.Write(out, isIndented, depth + 1); });
      break;
    case Kind::Object:
      writeElements(m_members, '{', '}', [&](const Member& member) {
        WriteText(out, member.first);
        out += isIndented ? ": " : ":";
        try {
          member.second.Write(out, isIndented, depth + 1);
        } catch (const JsonError& error) {
          // Each enclosing object puts its member name in front, so a NaN at "price" inside "data"
          // is reported under "data.price".
          throw error.Within(member.first);
        }
      });
  }
}

std::string JsonValue::Dump() const {
  std::string out;
  Write(out, false, 0);
  return out;
}

std::string JsonValue::DumpIndented() const {
  std::string out;
  Write(out, true, 0);
  return out;
}

std::string JsonValue::ToString() const {
  switch (m_kind) {
    case Kind::Null: return {};
    case Kind::Bool: return TextFormat::ToText(AsBool());
    case Kind::Text: return m_text;
    default: return Dump();
  }
}

bool JsonValue::operator==(const JsonValue& other) const {
  // Integer 3 equals real 3.0 here, through double, so integers beyond 2^53 are rounded before
  // such a comparison. Two integers are compared exactly below, where the sign flag tells -1 from
  // the largest uint64_t.
  if (m_kind != other.m_kind) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
  const auto isInOther = [&](const Member& member) {
    const JsonValue* twin = other.Find(member.first);
    return twin && *twin == member.second;
  };
  // Equal member counts and unique keys make the lookup in one direction enough.
  return m_isNegative == other.m_isNegative && m_bits == other.m_bits && m_real == other.m_real &&
         m_text == other.m_text && m_items == other.m_items && m_members.size() == other.m_members.size() &&
         std::ranges::all_of(m_members, isInOther);
}

}  // namespace Keltrin
