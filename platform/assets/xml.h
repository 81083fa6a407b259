#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace pugi {
struct xml_node_struct;
}

namespace Platform {

class XmlDocument;

/// A fault in an XML file. The message begins "file:line: ".
class XmlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A read-only view of one element, cheap to copy and valid as long as its document lives.
///
/// An accessor without a fallback throws XmlError when the attribute is absent; every accessor throws it
/// when the attribute does not parse. An empty node (a child that is not there) is false, and has no
/// attributes and no children.
class XmlNode {
 public:
  XmlNode() = default;
  explicit operator bool() const { return m_node != nullptr; }

  std::string_view Name() const;
  /// The character data directly inside the element.
  std::string Text() const;
  /// The first child element of that name, or an empty node.
  XmlNode Child(std::string_view name) const;
  /// The child elements in document order: all of them, or those of one name.
  std::vector<XmlNode> Children(std::string_view name = {}) const;
  /// Names and values, in document order.
  std::vector<std::pair<std::string_view, std::string_view>> Attributes() const;

  bool Has(std::string_view attribute) const;
  std::string GetString(std::string_view attribute) const;
  std::string GetString(std::string_view attribute, std::string_view fallback) const;
  int GetInt(std::string_view attribute) const;
  int GetInt(std::string_view attribute, int fallback) const;
  float GetFloat(std::string_view attribute) const;
  float GetFloat(std::string_view attribute, float fallback) const;
  /// "true" or "false".
  bool GetBool(std::string_view attribute, bool fallback = false) const;
  /// "x,y"; a single number stands for both.
  Vec2 GetVec2(std::string_view attribute) const;
  Vec2 GetVec2(std::string_view attribute, Vec2 fallback) const;
  /// "#RRGGBB" or "#RRGGBBAA".
  Color GetColor(std::string_view attribute) const;
  Color GetColor(std::string_view attribute, Color fallback) const;
  /// Comma-separated colours; empty when the attribute is absent.
  std::vector<Color> GetColors(std::string_view attribute) const;
  /// Comma-separated words with their blanks trimmed; empty when the attribute is absent.
  std::vector<std::string> GetList(std::string_view attribute) const;
  /// Comma-separated numbers; empty when absent. A `count` other than 0 demands exactly so many.
  std::vector<float> GetFloats(std::string_view attribute, size_t count = 0) const;

  /// The value that the attribute's word stands for: `GetEnum("blend", {{"add", Blend::Add}},
  /// Blend::Normal)`.
  template <class T>
  T GetEnum(std::string_view attribute, std::initializer_list<std::pair<std::string_view, T>> words,
            T fallback) const {
    if (!Has(attribute)) return fallback;
    const std::string word = GetString(attribute);
    std::string known;
    for (const auto& [name, value] : words) {
      if (name == word) return value;
      known.append(known.empty() ? "" : ", ").append(name);
    }
    FailAttribute(attribute, "one of " + known);
  }

  /// Fails on any attribute that is not listed, so that a misspelt one does not pass unnoticed.
  void AllowOnly(std::initializer_list<std::string_view> attributes) const;

  /// "file:line" of the element.
  std::string Where() const;
  [[noreturn]] void Fail(std::string_view message) const;

 protected:
  Color ParseColor(std::string_view attribute, std::string text) const;

 private:
  friend class XmlDocument;
  XmlNode(const XmlDocument* document, pugi::xml_node_struct* node) : m_document(document), m_node(node) {}

  /// Null when absent.
  const char* Find(std::string_view attribute) const;
  [[noreturn]] void FailAttribute(std::string_view attribute, std::string_view expected) const;

  const XmlDocument* m_document = nullptr;
  pugi::xml_node_struct* m_node = nullptr;
};

/// A parsed XML file that remembers its name and lines for error messages.
class XmlDocument {
 public:
  /// Throws XmlError when `text` is not well-formed.
  XmlDocument(std::string text, std::string fileName);
  ~XmlDocument();

  XmlNode Root() const;
  const std::string& FileName() const { return m_fileName; }

 private:
  friend class XmlNode;
  struct Tree;

  std::string Where(std::ptrdiff_t offset) const;

  std::string m_text;
  std::string m_fileName;
  std::unique_ptr<Tree> m_tree;
};

}  // namespace Platform
