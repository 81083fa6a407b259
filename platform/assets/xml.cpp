/*
 * Wraps pugixml behind small node views that convert attributes to typed values. The accessors
 * look an attribute up by name and parse it strictly; fallbacks cover absence, not malformed
 * values. Failures end in `Fail`, which throws XmlError with a file and line worked out from the
 * document's kept text. Nodes point into the document's tree, so they and the string views they
 * return must not outlive it.
 */
#include "platform/assets/xml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>

namespace Platform {
namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Succeeds only if the whole trimmed text is one finite number. " 12 " passes; "12px" fails
// because parsing stops early, "1.5" fails for an int, and so does a value out of range.
// `from_chars` accepts "inf" and "nan" for floats, hence the last test.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
  text = Trim(text);
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc{} && stop == end && std::isfinite(value);
}

}  // namespace

struct XmlDocument::Tree {
  pugi::xml_document document;
};

// pugixml parses a copy of the text, so `m_text` stays unaltered and byte offsets into it still
// lead to the right line.
XmlDocument::XmlDocument(std::string text, std::string fileName)
    : m_text(std::move(text)), m_fileName(std::move(fileName)), m_tree(std::make_unique<Tree>()) {
  const pugi::xml_parse_result result =
      m_tree->document.load_buffer(m_text.data(), m_text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw XmlError(Where(result.offset) + ": " + result.description());
}

// Defined here because destroying `m_tree` needs the complete `Tree`.
XmlDocument::~XmlDocument() = default;

// Nodes keep the document's address, which holds because the class can be neither copied nor
// moved.
XmlNode XmlDocument::Root() const { return {this, m_tree->document.document_element().internal_object()}; }

std::string XmlDocument::Where(std::ptrdiff_t offset) const {
  const auto end = m_text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(m_text));
  return m_fileName + ":" + std::to_string(1 + std::count(m_text.begin(), end, '\n'));
}

std::string_view XmlNode::Name() const { return pugi::xml_node(m_node).name(); }

// Text inside nested elements is left out: `a<b>x</b>c` gives "ac". Blanks around the text stay.
std::string XmlNode::Text() const {
  std::string text;
  for (const pugi::xml_node child : pugi::xml_node(m_node).children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
  }
  return text;
}

XmlNode XmlNode::Child(std::string_view name) const {
  for (const pugi::xml_node child : pugi::xml_node(m_node).children()) {
    if (child.type() == pugi::node_element && child.name() == name)
      return {m_document, child.internal_object()};
  }
  return {};
}

std::vector<XmlNode> XmlNode::Children(std::string_view name) const {
  std::vector<XmlNode> children;
  for (const pugi::xml_node child : pugi::xml_node(m_node).children()) {
    if (child.type() != pugi::node_element) continue;
    if (name.empty() || child.name() == name) children.push_back({m_document, child.internal_object()});
  }
  return children;
}

std::vector<std::pair<std::string_view, std::string_view>> XmlNode::Attributes() const {
  std::vector<std::pair<std::string_view, std::string_view>> attributes;
  for (const pugi::xml_attribute attribute : pugi::xml_node(m_node).attributes()) {
    attributes.emplace_back(attribute.name(), attribute.value());
  }
  return attributes;
}

// Null means absent; an attribute with an empty value gives an empty string instead, so it does
// not trigger fallbacks.
const char* XmlNode::Find(std::string_view attribute) const {
  for (const pugi::xml_attribute candidate : pugi::xml_node(m_node).attributes()) {
    if (candidate.name() == attribute) return candidate.value();
  }
  return nullptr;
}

bool XmlNode::Has(std::string_view attribute) const { return Find(attribute) != nullptr; }

std::string XmlNode::GetString(std::string_view attribute) const {
  const char* value = Find(attribute);
  if (!value) Fail("<" + std::string(Name()) + "> lacks the attribute " + std::string(attribute));
  return value;
}

std::string XmlNode::GetString(std::string_view attribute, std::string_view fallback) const {
  const char* value = Find(attribute);
  return std::string(value ? std::string_view(value) : fallback);
}

int XmlNode::GetInt(std::string_view attribute) const {
  int value = 0;
  if (!ParseNumber(GetString(attribute), value)) FailAttribute(attribute, "a whole number");
  return value;
}

int XmlNode::GetInt(std::string_view attribute, int fallback) const {
  return Has(attribute) ? GetInt(attribute) : fallback;
}

float XmlNode::GetFloat(std::string_view attribute) const {
  float value = 0;
  if (!ParseNumber(GetString(attribute), value)) FailAttribute(attribute, "a number");
  return value;
}

float XmlNode::GetFloat(std::string_view attribute, float fallback) const {
  return Has(attribute) ? GetFloat(attribute) : fallback;
}

bool XmlNode::GetBool(std::string_view attribute, bool fallback) const {
  return GetEnum<bool>(attribute, {{"true", true}, {"false", false}}, fallback);
}

// Empty words between commas are kept: "a,,b" gives three words, and "1," ends with an empty one,
// which `GetFloats` then rejects. A wholly blank value gives an empty list.
std::vector<std::string> XmlNode::GetList(std::string_view attribute) const {
  const char* value = Find(attribute);
  if (!value || Trim(value).empty()) return {};
  std::vector<std::string> words;
  for (std::string_view rest = value;;) {
    const size_t comma = rest.find(',');
    words.emplace_back(Trim(rest.substr(0, comma)));
    if (comma == std::string_view::npos) return words;
    rest.remove_prefix(comma + 1);
  }
}

std::vector<float> XmlNode::GetFloats(std::string_view attribute, size_t count) const {
  std::vector<float> numbers;
  for (const std::string& word : GetList(attribute)) {
    if (!ParseNumber(word, numbers.emplace_back())) FailAttribute(attribute, "numbers between commas");
  }
  // An absent attribute escapes the count, but one that is present and blank does not.
  if (count != 0 && Has(attribute) && numbers.size() != count) {
    FailAttribute(attribute, std::to_string(count) + " numbers");
  }
  return numbers;
}

Vec2 XmlNode::GetVec2(std::string_view attribute) const {
  const std::vector<float> numbers = GetFloats(attribute);
  // With one number, `front` and `back` are the same element, so "3" gives (3, 3).
  if (numbers.empty() || numbers.size() > 2) FailAttribute(attribute, "x,y");
  return {numbers.front(), numbers.back()};
}

Vec2 XmlNode::GetVec2(std::string_view attribute, Vec2 fallback) const {
  return Has(attribute) ? GetVec2(attribute) : fallback;
}

Color XmlNode::GetColor(std::string_view attribute) const {
  return ParseColor(attribute, GetString(attribute));
}

Color XmlNode::GetColor(std::string_view attribute, Color fallback) const {
  return Has(attribute) ? GetColor(attribute) : fallback;
}

std::vector<Color> XmlNode::GetColors(std::string_view attribute) const {
  std::vector<Color> colors;
  for (const std::string& word : GetList(attribute)) colors.push_back(ParseColor(attribute, word));
  return colors;
}

// Six digits gain an opaque alpha: "#FF8000" becomes "#FF8000FF", which gives red 1, green
// 128/255, blue 0 and alpha 1. Nothing is trimmed here, so blanks around a single colour make it
// fail, while `GetList` has already trimmed those in a list.
Color XmlNode::ParseColor(std::string_view attribute, std::string text) const {
  if (text.size() == std::string_view("#RRGGBB").size()) text += "FF";
  std::uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  if (text.size() != std::string_view("#RRGGBBAA").size() || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
    FailAttribute(attribute, "#RRGGBB or #RRGGBBAA");
  }
  const auto channel = [rgba](int shift) { return float((rgba >> shift) & 0xFF) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

void XmlNode::AllowOnly(std::initializer_list<std::string_view> attributes) const {
  for (const auto& [name, value] : Attributes()) {
    if (std::ranges::find(attributes, name) == attributes.end()) {
      Fail("<" + std::string(Name()) + "> has no attribute " + std::string(name));
    }
  }
}

// An empty node has no document either, so it must be tested before `m_document` is used.
std::string XmlNode::Where() const {
  return m_node ? m_document->Where(pugi::xml_node(m_node).offset_debug()) : "(missing element)";
}

void XmlNode::Fail(std::string_view message) const { throw XmlError(Where() + ": " + std::string(message)); }

// Quotes the raw value, as in order="x" should be a whole number. For an absent attribute
// `GetString` throws first, so the message says that it is lacking.
void XmlNode::FailAttribute(std::string_view attribute, std::string_view expected) const {
  Fail(std::string(attribute) + "=\"" + GetString(attribute) + "\" should be " + std::string(expected));
}

}  // namespace Platform
