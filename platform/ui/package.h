#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/xml.h"
#include "platform/ui/component.h"

namespace Platform {
struct Sprite;
}  // namespace Platform

namespace Gui {

class Package;

/// The description of one component.
struct Layout {
  const Package* package = nullptr;
  std::string name;
  std::string url;
  std::shared_ptr<const XmlDocument> document;
};

/// What a name or URL stands for: a component, a picture, or neither.
struct PackageItem {
  const Layout* layout = nullptr;
  std::shared_ptr<const Sprite> picture;
  std::string url;  ///< Empty for a picture that is in no package.

  explicit operator bool() const { return layout || picture; }
};

/// A folder of layouts and pictures (docs/formats/ui.md), and the registry of those that are loaded.
///
/// A component with an id has the URL "ui://" + package id + item id; every item also answers to
/// "ui://" + package name + "/" + item name.
class Package : public std::enable_shared_from_this<Package> {
 public:
  /// An entry of a package.xml, or an empty node.
  struct Definition {
    const Package* package = nullptr;
    XmlNode node;
  };

  /// Loads the package in that asset folder ("UI/G003_map") and those that it uses, unless it is loaded.
  /// Throws when it is missing or broken.
  static const Package& Add(std::string_view path);
  /// Null unless it is loaded.
  static const Package* GetByName(std::string_view name);
  static void RemoveAll();

  /// Builds a component, as the class registered for it. Null, after a warning, when the package is not
  /// loaded or lacks it; throws when its layout is broken.
  static Handle<Component> CreateObject(std::string_view packageName, std::string_view componentName);
  /// Empty when the package is not loaded or lacks the item.
  static std::string GetItemUrl(std::string_view packageName, std::string_view itemName);
  static PackageItem GetItemByUrl(std::string_view url);

  explicit Package(std::string_view path);

  const std::string& Name() const { return m_name; }
  const std::string& Id() const { return m_id; }
  const std::map<std::string, Layout, std::less<>>& Layouts() const { return m_layouts; }

  /// Follows a name as a layout of this package writes it: bare, "Package/item" or "/asset/path".
  PackageItem Resolve(std::string_view reference) const;
  /// The same for a "style" or a "color" of a package.xml.
  Definition FindDefinition(std::string_view tag, std::string_view reference) const;

 private:
  const Package& AddSibling(std::string_view packageName) const;
  PackageItem GetItem(std::string_view itemName) const;
  /// Where to look for a reference, in order; takes the package's name off a reference that has one.
  std::vector<const Package*> SearchPath(std::string_view& reference) const;

  std::string m_path;
  std::string m_name;
  std::string m_id;
  std::vector<std::string> m_uses;
  std::shared_ptr<const XmlDocument> m_document;
  std::map<std::string, Layout, std::less<>> m_layouts;
};

}  // namespace Gui
