/*
 * Keeps the list of sources and the cache of loaded assets behind the static loading functions.
 * Sources are asked from front to back and the first hit wins, so whatever is added in front
 * covers the rest. The cache is keyed by type, then by path, and must be trimmed whenever the
 * sources change, or older copies would still be handed out. Adding a source clears it whole,
 * while mounting and unmounting a bundle forget just the given paths.
 */
#include "platform/assets/assets.h"

#include <map>
#include <set>
#include <typeindex>

#include "platform/assets/asset_bundle.h"
#include "platform/core/frame_loop.h"
#include "platform/core/immortal.h"
#include "platform/skeleton/skeleton_data.h"

namespace Platform {
namespace {

using AssetsByPath = std::map<std::string, AnyAsset, std::less<>>;

struct Library {
  // The cooked folder is part of a fresh library, so assigning an empty one, as Reset does, brings
  // it back.
  std::vector<std::shared_ptr<const AssetSource>> sources{std::make_shared<FolderSource>(Assets::Folder())};
  std::map<std::type_index, AssetsByPath> loaded;
};

Library& TheLibrary() {
  // The static makes the first call, and no later one, register Reset as a shutdown step.
  [[maybe_unused]] static const bool releasedAtShutdown =
      (FrameLoop::AddStep(Phase::Shutdown, Assets::Reset), true);
  return Immortal<Library>();
}

/// Returns how many were forgotten.
template <class Predicate>
size_t ForgetIf(Predicate predicate) {
  size_t count = 0;
  for (auto& [type, assets] : TheLibrary().loaded) {
    count += std::erase_if(assets, [&](const auto& entry) { return predicate(entry.second); });
  }
  return count;
}

template <class... Types>
AnyAsset LoadFirstOf(std::string_view path) {
  AnyAsset asset;
  (void)((asset = Assets::Load<Types>(path)) || ...);
  return asset;
}

void ForgetPaths(const std::vector<std::string>& paths) {
  for (auto& [type, assets] : TheLibrary().loaded) {
    for (const std::string& path : paths) assets.erase(path);
  }
}

}  // namespace

void MountAssetSource(std::shared_ptr<const AssetSource> source, const std::vector<std::string>& stalePaths) {
  // Sources go in at the front, so the bundle mounted last is asked first.
  TheLibrary().sources.insert(TheLibrary().sources.begin(), std::move(source));
  ForgetPaths(stalePaths);
}

void UnmountAssetSource(const AssetSource& source, const std::vector<std::string>& stalePaths) {
  ForgetPaths(stalePaths);
  // Found by address. A source that is not in the list changes nothing here.
  std::erase_if(TheLibrary().sources, [&](const auto& mounted) { return mounted.get() == &source; });
}

AnyAsset Assets::LoadAny(std::string_view path) {
  // The order settles what a path with several files yields. ObjectTemplate leads, so a picture
  // comes back as a template even where a text file shares its path.
  return LoadFirstOf<ObjectTemplate, AudioClip, TextAsset, Font, Material, Shader, SkeletonData, VideoClip,
                     XmlDocument>(path);
}

void Assets::Unload(const AnyAsset& asset) {
  // Compares the asset, not its path: a texture loaded through two pictures of one page is
  // forgotten under both paths.
  ForgetIf([&](const AnyAsset& loaded) { return loaded == asset; });
}

void Assets::UnloadUnused() {
  // A freed asset may have been the last holder of another.
  while (ForgetIf([](const AnyAsset& loaded) { return !loaded.IsShared(); }) > 0) {
  }
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
  std::set<std::string> names;
  for (const auto& source : Sources()) {
    for (const std::string& name : source->List(folder)) {
      // "com_main.xml" with ".xml" gives "com_main". The set sorts the names and merges those that
      // several sources hold.
      if (name.ends_with(extension)) names.insert(name.substr(0, name.size() - extension.size()));
    }
  }
  return {names.begin(), names.end()};
}

// Works because sources end folder names in "/", which is cut off here like an extension.
std::vector<std::string> Assets::ListFolders(std::string_view folder) { return List(folder, "/"); }

std::optional<std::string> Assets::ReadFile(std::string_view file) {
  for (const auto& source : Sources()) {
    if (auto content = source->Read(file)) return content;
  }
  return std::nullopt;
}

void Assets::AddSource(std::shared_ptr<const AssetSource> source) {
  Library& library = TheLibrary();
  library.sources.insert(library.sources.begin(), std::move(source));
  // The new source is not asked what it holds, so everything goes. Holders keep their assets, but
  // the next Load reads afresh.
  library.loaded.clear();
}

void Assets::AddFolder(const std::filesystem::path& cookedFolder) {
  AddSource(std::make_shared<FolderSource>(cookedFolder));
}

void Assets::Reset() { TheLibrary() = {}; }

const std::filesystem::path& Assets::Folder() {
  // Asks Linux for the running executable's own path, once; an unreadable link throws.
  static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  return folder;
}

std::filesystem::path Assets::StreamingFolder() { return Folder() / "StreamingAssets"; }

const std::vector<std::shared_ptr<const AssetSource>>& Assets::Sources() { return TheLibrary().sources; }

// The type is that of the AssetTag, not of the asset. A path that was not found is never stored,
// so asking again searches the sources again. The pointer holds until the entry is forgotten.
const AnyAsset* Assets::FindLoaded(const std::type_info& type, std::string_view path) {
  const AssetsByPath& assets = TheLibrary().loaded[type];
  const auto found = assets.find(path);
  return found == assets.end() ? nullptr : &found->second;
}

void Assets::Remember(const std::type_info& type, std::string_view path, AnyAsset asset) {
  // An entry that is already there stays, since emplace does not overwrite.
  TheLibrary().loaded[type].emplace(path, std::move(asset));
}

void Assets::ThrowMissing(std::string_view path) {
  throw std::runtime_error("missing asset " + std::string(path));
}

}  // namespace Platform
