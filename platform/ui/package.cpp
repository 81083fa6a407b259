/*
 * Loads UI packages from asset folders and answers look-ups by name, URL or reference. A package
 * reads its manifest and its layouts in the constructor, while pictures are loaded when GetItem is
 * asked for them. Add keeps one shared registry by package name, which the static look-ups read.
 * References written in layouts go through SearchPath, which can itself load a further package and
 * so can throw.
 */
#include "platform/ui/package.h"

#include <fmt/format.h>

#include "platform/assets/assets.h"
#include "platform/assets/xml.h"
#include "platform/core/immortal.h"
#include "platform/ui/object_factory.h"

namespace Gui {
namespace {

constexpr std::string_view kScheme = "ui://";
constexpr std::string_view kManifest = "package";

using Registry = std::map<std::string, std::shared_ptr<const Package>, std::less<>>;

Registry& Loaded() { return Immortal<Registry>(); }

// Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path is returned.
// "UI/G003_map" gives "G003_map".
std::string_view LastStep(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

const Package& Package::Add(std::string_view path) {
  // Only the last step of the path counts here: a second folder of the same name elsewhere yields
  // the package already loaded.
  if (const Package* loaded = GetByName(LastStep(path))) return *loaded;
  const auto package = std::make_shared<const Package>(path);
  // Entered before the packages it uses are loaded, so that two packages which use each other find
  // one another here instead of recursing without end. If one of them fails, this entry is taken
  // out again.
  Loaded().emplace(package->m_name, package);
  try {
    for (const std::string& used : package->m_uses) package->AddSibling(used);
  } catch (const std::exception&) {
    Loaded().erase(package->m_name);
    throw;
  }
  return *package;
}

const Package& Package::AddSibling(std::string_view packageName) const {
  // The path ends in the package's own name, which is swapped for the other: from "UI/G003_map",
  // "Common" leads to "UI/Common".
  return Add(m_path.substr(0, m_path.size() - m_name.size()).append(packageName));
}

const Package* Package::GetByName(std::string_view name) {
  const auto found = Loaded().find(name);
  return found == Loaded().end() ? nullptr : found->second.get();
}

// Drops the registry's ownership. The plain pointers from GetByName and in PackageItem do not keep
// a package alive, so none should be held across this call.
void Package::RemoveAll() { Loaded().clear(); }

Package::Package(std::string_view path)
    : m_path(path),
      m_name(LastStep(path)),
      m_document(Assets::Require<XmlDocument>(fmt::format("{}/{}", path, kManifest))) {
  const XmlNode manifest = m_document->Root();
  manifest.AllowOnly({"name", "id", "uses"});
  if (manifest.GetString("name") != m_name) manifest.Fail("a package is named as its folder is");
  m_id = manifest.GetString("id");
  m_uses = manifest.GetList("uses");

  for (const std::string& file : Assets::List(path, ".xml")) {
    if (file == kManifest) continue;
    const auto document = Assets::Require<XmlDocument>(fmt::format("{}/{}", path, file));
    const XmlNode root = document->Root();
    if (root.GetString("name") != file) root.Fail("a component is named as its file is");
    const std::string url = root.Has("id") ? fmt::format("{}{}{}", kScheme, m_id, root.GetString("id"))
                                           : fmt::format("{}{}/{}", kScheme, m_name, file);
    m_layouts.emplace(file, Layout{this, file, url, document});
  }
}

Handle<Component> Package::CreateObject(std::string_view packageName, std::string_view componentName) {
  const Package* package = GetByName(packageName);
  // A picture has no layout, so its name ends in the warning below just as an unknown one does.
  if (const Layout* layout = package ? package->GetItem(componentName).layout : nullptr) {
    return ObjectFactory::Build(*layout);
  }
  Log::Warning(fmt::format("No loaded UI package holds {}/{}", packageName, componentName));
  return {};
}

std::string Package::GetItemUrl(std::string_view packageName, std::string_view itemName) {
  const Package* package = GetByName(packageName);
  return package ? package->GetItem(itemName).url : std::string();
}

PackageItem Package::GetItemByUrl(std::string_view url) {
  if (!url.starts_with(kScheme)) return {};
  const std::string_view address = url.substr(kScheme.size());
  if (const std::size_t slash = address.find('/'); slash != std::string_view::npos) {
    const Package* package = GetByName(address.substr(0, slash));
    return package ? package->GetItem(address.substr(slash + 1)) : PackageItem();
  }
  // Nothing marks where the package id ends and the item id begins, so the whole URL is compared
  // with that of every loaded layout.
  for (const auto& [packageName, package] : Loaded()) {
    for (const auto& [itemName, layout] : package->m_layouts) {
      if (layout.url == url) return package->GetItem(itemName);
    }
  }
  return {};
}

PackageItem Package::GetItem(std::string_view itemName) const {
  // Layouts come first, so a component hides a picture of the same name. The URL returned is the
  // layout's own, which is the id form if it has an id, even when the item was asked for by name.
  if (const auto found = m_layouts.find(itemName); found != m_layouts.end()) {
    return {&found->second, nullptr, found->second.url};
  }
  // Names such as a country's come from the server, and must not lead out of the folder.
  if (itemName.empty() || itemName.find('/') != std::string_view::npos) return {};
  Asset<Sprite> picture = Assets::Load<Sprite>(fmt::format("{}/{}", m_path, itemName));
  if (!picture) return {};
  return {nullptr, std::move(picture), fmt::format("{}{}/{}", kScheme, m_name, itemName)};
}

// "Common/button" loads Common if need be, shortens the reference to "button" and searches only
// there. A bare name is sought in this package and then in those it uses, in the manifest's order;
// the packages that those use in turn are not searched.
std::vector<const Package*> Package::SearchPath(std::string_view& reference) const {
  if (const std::size_t slash = reference.find('/'); slash != std::string_view::npos) {
    const Package& named = AddSibling(reference.substr(0, slash));
    reference.remove_prefix(slash + 1);
    return {&named};
  }
  std::vector<const Package*> packages{this};
  for (const std::string& used : m_uses) packages.push_back(&AddSibling(used));
  return packages;
}

PackageItem Package::Resolve(std::string_view reference) const {
  // Must come before SearchPath, which would take the empty text before the slash for a package
  // name.
  if (reference.starts_with('/')) return {nullptr, Assets::Load<Sprite>(reference.substr(1)), {}};
  // The loop evaluates SearchPath once, before its body runs, so GetItem already sees the
  // reference without its package name.
  for (const Package* package : SearchPath(reference)) {
    if (PackageItem item = package->GetItem(reference)) return item;
  }
  return {};
}

Package::Definition Package::FindDefinition(std::string_view tag, std::string_view reference) const {
  for (const Package* package : SearchPath(reference)) {
    for (const XmlNode& node : package->m_document->Root().Children(tag)) {
      // The first match wins, and it is returned with the package that holds it, which may not be
      // this one.
      if (node.GetString("name") == reference) return {package, node};
    }
  }
  return {};
}

}  // namespace Gui
