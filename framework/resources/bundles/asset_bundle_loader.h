#pragma once

#include "framework/resources/bundles/asset_bundle_mgr.h"
#include "framework/resources/typed_loads.h"

namespace Keltrin {

/// Opens bundles with their dependencies and takes assets out of them, at once or over frames. Each asset
/// taken, found or not, raises its bundle's count until `AssetBundleMgr::UnloadAsset`. Whatever goes wrong is
/// logged and answered with nothing. The loads of every kind name the bundle, then the asset's bare name:
/// `SyncLoadSprite("atlas/commonfish.bytes", "sardine")`.
class AssetBundleLoader : public SingletonMono<AssetBundleLoader>, public BasicTypedLoads<std::string> {
 public:
  /// Requests for one bundle are answered in order, and open it once. The request's path is the asset's name.
  void LoadAsset(const std::string& abName, ResLoadRequest request, const AssetKind& kind) override;
  AnyAsset SyncLoadAsset(const std::string& abName, const std::string& assetName,
                         const AssetKind& kind) override;

  // These take a name that the manifest lists, as it stands there.

  AnyAsset SyncGetAssetBundle(const std::string& abName, const std::string& assetName, const AssetKind& kind);
  void SyncLoadAssetBundle(const std::string& abName);
  void SyncLoadAssetBundleDependencies(const std::string& abName);

  // Outside the bookkeeping: such a bundle stays open until its own `Close`.

  std::shared_ptr<AssetBundle> SyncLoadSingleAB(const std::string& abName) const;
  static AnyAsset SyncLoadAssetFormAB(const AssetBundle& bundle, const std::string& assetName,
                                      const AssetKind& kind);
  AnyAsset SyncLoadAssetFormAB(const std::string& abName, const std::string& assetName,
                               const AssetKind& kind) const;

  static void CheckAsset(const AnyAsset& asset, const std::string& abName, const std::string& assetName);

 private:
  std::string_view ParentRootName() const override { return AppObjConst::LoaderGoName; }

  Routine OnGetAssetBundle(std::string abName);
  Routine OnLoadAssetBundle(std::string abName);
  /// `OnLoadAssetBundle` for a bundle that others need; `AssetBundleMgr::m_loadDepABReqList` names it
  /// meanwhile.
  Routine OnLoadDepAssetBundle(std::string abName);
  Routine OnLoadAssetBundleDependencies(std::string abName);

  /// Counts `dependency`, if it is open, once for `abName`.
  void Depend(const std::string& abName, const std::string& dependency);
  /// Opens the file unless it is open; when that fails, the bundle lets go of its dependencies.
  void OpenAndStore(const std::string& abName);
  static AnyAsset Take(AssetBundleItem& item, const std::string& assetName, const AssetKind& kind);

  Handle<AssetBundleMgr> m_mgr = &AssetBundleMgr::Instance();
};

}  // namespace Keltrin
