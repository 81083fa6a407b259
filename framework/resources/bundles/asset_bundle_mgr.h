#pragma once

#include <map>
#include <set>

#include "framework/core/base_mgr.h"
#include "framework/resources/res_load_request.h"
#include "platform/assets/asset_bundle.h"

namespace Keltrin {

/// One open bundle and the count of what uses it: assets taken from it, and open bundles that depend on it.
struct AssetBundleItem : Trackable {
  AssetBundleItem(std::string abName, std::shared_ptr<AssetBundle> assetBundle, bool isStatic)
      : abName(std::move(abName)), assetBundle(std::move(assetBundle)), IsStatic(isStatic) {}

  const std::shared_ptr<AssetBundle>& GetAssetBundle() const { return assetBundle; }
  void AddReferenced() { ++Referenced; }
  void RemoveReferenced() { --Referenced; }
  bool CanUnload() const { return !IsStatic && Referenced <= 0; }
  void Unload(bool unloadAllLoadedObjects);

  const std::string abName;
  std::shared_ptr<AssetBundle> assetBundle;  ///< Null after `Unload`.
  int Referenced = 0;
  const bool IsStatic;  ///< Never closed by counting.
};

/// A request for one asset of a bundle. Its `assetPath` stays empty.
struct ABLoadRequest : ResLoadRequest {
  std::string abName;     ///< As `AssetBundleMgr::GetCheckABName` gave it.
  std::string assetName;  ///< Inside the bundle.
  AssetKind inLoadType;   ///< How the asset is read out of the bundle: its `AssetTypeConst` kind, or `T`'s.
};

/// The bookkeeping of bundles: which exist, which are open and who waits for them. `AssetBundleLoader` opens
/// them; this closes them, down the tree of dependencies, when nothing uses them any more. Names are lower
/// case and end in ".bytes".
class AssetBundleMgr : public BaseMgr<AssetBundleMgr> {
 public:
  /// Until this has run, every name is refused.
  void InitAssetBundle(const Action& onComplete);
  /// A manifest that cannot be read is logged and lists nothing.
  void InitAssetBundleManifest();
  /// Closes every bundle and forgets the manifest, the static bundles and the waiting requests.
  void Dispose() override;

  void AddStaticAssetBundle(std::string assetBundlePak) { m_staticBundles.insert(std::move(assetBundlePak)); }
  bool IsStaticAssetBundle(const std::string& abName) const { return m_staticBundles.contains(abName); }

  /// The name in lower case; nothing, with an error line, when the manifest does not list it.
  std::optional<std::string> GetCheckABName(std::string_view abName) const;
  /// Throws for a name that leads out of the bundle folder.
  std::string GetFullLoadPath(const std::string& abName) const;
  std::vector<std::string> GetABAllDependencies(const std::string& abName) const;

  /// Null unless the bundle and all that it depends on are open.
  Handle<AssetBundleItem> GetLoadedAssetBundle(const std::string& abName) const;
  std::vector<Handle<AssetBundleItem>> GetLoadedABsInfo() const;

  // With `isThorough`, the assets taken from a bundle that closes are not handed out again.

  /// Gives back one asset of the bundle.
  void UnloadAsset(std::string_view abName, bool isThorough);
  void InternalUnloadAB(const std::string& abName, bool isThorough);
  void UnloadAB(Handle<AssetBundleItem> abItem, bool isThorough);
  void UnloadABAllDependencies(const std::string& abName, bool isThorough);
  void UnloadNullReferenceAB();
  /// Static ones too.
  void UnloadAllLoadedAB();

 private:
  friend class AssetBundleLoader;

  /// Whether or not its dependencies are open.
  Handle<AssetBundleItem> FindOpen(const std::string& abName) const;
  bool IsUnused(const AssetBundleItem& item) const {
    return item.CanUnload() && !m_requests.contains(item.abName);
  }

  std::string m_abLoadPath;
  AssetBundleManifest m_abManifest;
  std::vector<std::string> m_abPakList;
  std::set<std::string> m_staticBundles;
  std::map<std::string, Owned<AssetBundleItem>> m_open;
  std::map<std::string, std::vector<std::string>>
      m_dependencies;                                            ///< Those whose counts a bundle has raised.
  std::map<std::string, std::vector<ABLoadRequest>> m_requests;  ///< Waiting for their bundle, oldest first.
  std::set<std::string> m_loadDepABReqList;                      ///< Being opened because others need them.
};

}  // namespace Keltrin
