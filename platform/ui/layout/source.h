#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/package.h"

namespace Gui {

/// One tag of a layout with the package that its names are looked up in. Whatever does not parse or resolve
/// fails with the tag's file and line.
struct Source : XmlNode {
  Source(const Package& package, const XmlNode& node) : XmlNode(node), package(&package) {}

  float ToNumber(std::string_view text) const;
  /// "x,y", or one number for both.
  Vec2 ToPair(std::string_view text) const;
  /// "#RRGGBB", "#RRGGBBAA" or the name of a package's colour.
  Color ToColor(std::string_view text) const;
  /// A page of the controller, by its name or its number.
  int ToPage(const Controller& controller, std::string_view text) const;
  /// The picture or component that the attribute names.
  PackageItem GetItem(std::string_view attribute) const;

  struct Margins {
    Vec2 start{0, 0};  ///< Left and top.
    Vec2 end{0, 0};
  };
  /// One, two or four numbers; none when the attribute is absent.
  Margins GetMargins(std::string_view attribute) const;

  /// Exists while a tag is being followed to another, and fails when that has gone round in a circle.
  class Nesting {
   public:
    explicit Nesting(const Source& source);
    ~Nesting() { --s_depth; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

   private:
    static inline int s_depth = 0;
  };

  const Package* package;
};

/// What the names in one layout file stand for.
struct Scope {
  /// An element written in the file, or else any descendant; fails at `user` when there is none.
  Handle<Element> Find(std::string_view name, const Source& user) const;

  Component& component;
  std::map<std::string, Handle<Element>, std::less<>> named = {};
};

/// The pieces between the separators, with the blanks around each removed.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Text as a layout means it: a run of blanks and line ends is one blank, and "\n" is a line end.
std::string LayoutText(std::string_view written);

}  // namespace Gui
