/*
 * Serves cooked files out of a zip archive and works out in which order bundles depend on each
 * other. A bundle indexes its entry names once, when it is built, and answers reads, listings and
 * name lookups from that index, inflating an entry when it is asked for. Open also mounts it in
 * front of the other sources, and Close takes it out again. The manifest is read through a bundle
 * that is never mounted, then answers from its own map.
 */
#include "platform/assets/asset_bundle.h"

#include <algorithm>
#include <set>

#include "platform/assets/xml.h"
#include "platform/codec/zip_archive.h"
#include "platform/device/data_folder.h"
#include "platform/device/file.h"

namespace Platform {
namespace {

std::string_view NameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

/// "Skeleton/boat.object.xml" holds "Skeleton/boat".
std::string AssetPathOf(std::string_view file) {
  // Searching after the last slash keeps a dot in a folder name from cutting the path. Without a
  // slash, rfind gives npos, and npos + 1 wraps to 0, the start of the name.
  return std::string(file.substr(0, file.find('.', file.rfind('/') + 1)));
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::filesystem::path& file, std::uint64_t offset) {
  auto bundle = std::make_shared<AssetBundle>(std::make_shared<ZipReader>(file, offset));
  // The paths are passed so that copies loaded earlier from other sources give way to this
  // bundle's. Collecting them also reads the picture index, so a broken index throws before
  // anything is mounted.
  MountAssetSource(bundle, bundle->AssetPaths());
  return bundle;
}

AssetBundle::AssetBundle(std::shared_ptr<const ZipReader> archive) : m_archive(std::move(archive)) {
  for (std::size_t i = 0; i < m_archive->EntryCount(); ++i) m_entries.emplace(m_archive->EntryName(i), i);
}

void AssetBundle::Close(bool forgetLoaded) {
  UnmountAssetSource(*this, forgetLoaded ? AssetPaths() : std::vector<std::string>());
}

std::vector<std::string> AssetBundle::AssetPaths() const {
  std::vector<std::string> paths;
  for (const auto& [path, picture] : GetPictures()) paths.push_back(path);
  for (const auto& [file, index] : m_entries) {
    // Files under Pages/ are the picture index and its images; their pictures are already listed
    // above by asset path.
    if (!file.starts_with("Pages/")) paths.push_back(AssetPathOf(file));
  }
  return paths;
}

std::optional<std::string> AssetBundle::PathOf(std::string_view assetName) const {
  if (m_entries.contains(assetName)) return AssetPathOf(assetName);
  // Pictures come first, and the first match wins when two folders hold the same bare name.
  for (const std::string& path : AssetPaths()) {
    if (path == assetName || NameOf(path) == assetName) return path;
  }
  return std::nullopt;
}

std::optional<std::string> AssetBundle::Read(std::string_view file) const {
  const auto entry = m_entries.find(file);
  if (entry == m_entries.end()) return std::nullopt;
  std::string content;
  m_archive->ReadEntry(entry->second, [&](std::string_view piece) { content += piece; });
  return content;
}

std::optional<std::filesystem::path> AssetBundle::Locate(std::string_view file) const {
  // Other files give nothing even when the archive holds them, which sends callers such as the
  // page loader to Read.
  if (!m_entries.contains(file) || !(file.ends_with(".font") || file.ends_with(".mp4"))) return std::nullopt;
  const std::filesystem::path copy = File::JoinInside(DataFolder::Path() / "Unpacked", file);
  File::Write(copy, *Read(file));
  return copy;
}

std::vector<std::string> AssetBundle::List(std::string_view folder) const {
  const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
  std::set<std::string> names;
  for (const auto& [file, index] : m_entries) {
    if (!file.starts_with(prefix)) continue;
    const std::size_t slash = file.find('/', prefix.size());
    // Keeps the slash of a folder: for "UI", the file "UI/G001/com.xml" has it at 7, so 5
    // characters from 3 give "G001/". The set folds the repeats from other files there.
    names.insert(file.substr(prefix.size(), slash == std::string::npos ? slash : slash + 1 - prefix.size()));
  }
  return {names.begin(), names.end()};
}

AssetBundleManifest AssetBundleManifest::Load(const std::filesystem::path& bundleFile) {
  const std::string file = std::string(kAssetName) + ".xml";
  const std::optional<std::string> text = AssetBundle(std::make_shared<ZipReader>(bundleFile)).Read(file);
  if (!text) throw std::runtime_error(bundleFile.string() + " holds no manifest");

  AssetBundleManifest manifest;
  const XmlDocument document(*text, file);
  for (const XmlNode bundle : document.Root().Children("bundle")) {
    manifest.m_needs[bundle.GetString("name")] = bundle.GetList("needs");
  }
  // The results are dropped; the walk is made so that a cycle throws at load and not at a later
  // query.
  for (const auto& [bundle, needs] : manifest.m_needs) manifest.AllDependencies(bundle);
  return manifest;
}

std::vector<std::string> AssetBundleManifest::AllBundles() const {
  std::vector<std::string> names;
  for (const auto& [bundle, needs] : m_needs) names.push_back(bundle);
  return names;
}

std::vector<std::string> AssetBundleManifest::AllDependencies(const std::string& bundle) const {
  std::vector<std::string> trail, found;
  Collect(bundle, trail, found);
  // Collect appends the bundle itself last, so the list is never empty here.
  found.pop_back();
  return found;
}

// Walks depth first: `trail` is the path from the start to here, `found` holds finished bundles.
// If A needs B and C, and both need D, the result is D, B, C, A. Meeting a name again in `found`
// is harmless, in `trail` it is a cycle. A name that the manifest does not list counts as needing
// nothing.
void AssetBundleManifest::Collect(const std::string& bundle, std::vector<std::string>& trail,
                                  std::vector<std::string>& found) const {
  if (std::ranges::count(found, bundle)) return;
  if (std::ranges::count(trail, bundle)) throw std::runtime_error("The bundle " + bundle + " needs itself");
  trail.push_back(bundle);
  if (const auto needs = m_needs.find(bundle); needs != m_needs.end()) {
    for (const std::string& need : needs->second) Collect(need, trail, found);
  }
  trail.pop_back();
  found.push_back(bundle);
}

}  // namespace Platform
