/*
 * Decides which bundle names are valid, finds the open bundles and closes them as their counts run
 * out. Closing a bundle gives back the counts it had raised on its dependencies, which may close
 * them in turn, so a single unload can run down a whole tree. The manifest has to be read first,
 * since both the name check and the dependency lists come from it.
 */
#include "framework/resources/bundles/asset_bundle_mgr.h"

#include <algorithm>

#include "framework/util/log_util.h"
#include "framework/util/path_util.h"
#include "platform/core/log.h"
#include "platform/device/file.h"

namespace Keltrin {

void AssetBundleItem::Unload(bool unloadAllLoadedObjects) {
  // The pointer is cleared before the close, so a second call does nothing.
  if (assetBundle) std::exchange(assetBundle, nullptr)->Close(unloadAllLoadedObjects);
}

void AssetBundleMgr::InitAssetBundle(const Action& onComplete) {
  LogUtil::Log("[AssetBundleMgr]Init AssetBundle");
  m_abLoadPath = PathUtil::PlatformDataPath();
  InitAssetBundleManifest();
  onComplete();
}

void AssetBundleMgr::InitAssetBundleManifest() {
  Guarded([this] {
    m_abManifest = AssetBundleManifest::Load(GetFullLoadPath(std::string(PlatformUtil::PlatformName())));
  });
  m_abPakList = m_abManifest.AllBundles();
}

void AssetBundleMgr::Dispose() {
  BaseMgr::Dispose();
  // This runs while the manifest is still there, because the walk down the tree asks it for the
  // dependencies of each bundle.
  UnloadAllLoadedAB();
  m_abManifest = {};
  m_abPakList = {};
  m_staticBundles = {};
  m_open = {};
  m_dependencies = {};
  m_requests = {};
  m_loadDepABReqList = {};
}

std::optional<std::string> AssetBundleMgr::GetCheckABName(std::string_view abName) const {
  std::string name = TextFormat::ToLower(abName);
  // The comparison is made in lower case: "Atlas/CommonFish.bytes" is looked up, and returned, as
  // "atlas/commonfish.bytes".
  if (std::ranges::count(m_abPakList, name)) return name;
  LogUtil::LogError("[AssetBundleMgr]GetCheckABPakName Error:" + name);
  return std::nullopt;
}

std::string AssetBundleMgr::GetFullLoadPath(const std::string& abName) const {
  return File::JoinInside(m_abLoadPath, abName);
}

std::vector<std::string> AssetBundleMgr::GetABAllDependencies(const std::string& abName) const {
  return m_abManifest.AllDependencies(abName);
}

Handle<AssetBundleItem> AssetBundleMgr::FindOpen(const std::string& abName) const {
  const auto item = m_open.find(abName);
  return item == m_open.end() ? nullptr : item->second.get();
}

Handle<AssetBundleItem> AssetBundleMgr::GetLoadedAssetBundle(const std::string& abName) const {
  const auto isOpen = [this](const std::string& name) { return m_open.contains(name); };
  // A bundle without dependencies passes this test at once, and only its own state then matters.
  return std::ranges::all_of(GetABAllDependencies(abName), isOpen) ? FindOpen(abName) : nullptr;
}

std::vector<Handle<AssetBundleItem>> AssetBundleMgr::GetLoadedABsInfo() const {
  std::vector<Handle<AssetBundleItem>> items;
  for (const auto& [name, item] : m_open) items.emplace_back(item);
  return items;
}

void AssetBundleMgr::UnloadAsset(std::string_view abName, bool isThorough) {
  if (const auto name = GetCheckABName(abName)) InternalUnloadAB(*name, isThorough);
}

void AssetBundleMgr::InternalUnloadAB(const std::string& abName, bool isThorough) {
  const Handle<AssetBundleItem> item = GetLoadedAssetBundle(abName);
  // With the bundle or one of its dependencies closed, nothing happens and the count stays as it
  // is.
  if (!item) return;
  item->RemoveReferenced();
  // From a count of 2 the first call leaves 1 and the bundle stays open; the second leaves 0 and
  // closes it, unless it is static or requests still wait for it.
  if (IsUnused(*item)) UnloadAB(item, isThorough);
}

void AssetBundleMgr::UnloadAB(Handle<AssetBundleItem> abItem, bool isThorough) {
  // A copy, because erasing the entry destroys the item that holds the name.
  const std::string name = abItem->abName;
  abItem->Unload(isThorough);
  m_open.erase(name);
  UnloadABAllDependencies(name, isThorough);
}

void AssetBundleMgr::UnloadABAllDependencies(const std::string& abName, bool isThorough) {
  // The record is taken out before the walk, so each count that was raised is given back only
  // once.
  const auto record = m_dependencies.extract(abName);
  if (!record) return;
  for (const std::string& dependency : record.mapped()) InternalUnloadAB(dependency, isThorough);
}

void AssetBundleMgr::UnloadNullReferenceAB() {
  for (const Handle<AssetBundleItem>& item : GetLoadedABsInfo()) {
    // Closing one bundle may close others further down this list; their handles are then null and
    // are passed over.
    if (item && IsUnused(*item)) UnloadAB(item, true);
  }
}

void AssetBundleMgr::UnloadAllLoadedAB() {
  for (const Handle<AssetBundleItem>& item : GetLoadedABsInfo()) {
    if (item) UnloadAB(item, true);
  }
  LogUtil::Log("[AssetBundleMgr]UnloadAllLoadedAB");
}

}  // namespace Keltrin
