#pragma once

#include "framework/resources/bundles/asset_bundle_mgr.h"
#include "framework/resources/typed_loads.h"

namespace Keltrin {

/// Opens bundles with their dependencies and takes assets out of them, at once or over frames. Each asset
/// taken, found or not, raises its bundle's count until `AssetBundleMgr::UnloadAsset`. Whatever goes wrong is
/// logged and answered with nothing.
class AssetBundleLoader : public SingletonMono<AssetBundleLoader> {
 public:
  /// The loads of every kind, on one bundle: `In("atlas/commonfish.bytes").SyncLoadSprite("sardine")`.
  class Loads final : public TypedLoads {
   public:
    Loads(Handle<AssetBundleLoader> loader, std::string abName)
        : m_loader(loader), m_abName(std::move(abName)) {}

    void Request(ResLoadRequest request, const AssetKind& kind) override {
      std::string assetName = std::exchange(request.assetPath, {});
      m_loader->LoadAsset(m_abName, std::move(assetName), {std::move(request), {}, {}, kind});
    }
    AnyAsset Fetch(const std::string& assetName, const AssetKind& kind) override {
      return kind.fromLoaded(m_loader->SyncLoadAsset(m_abName, assetName, kind));
    }

   private:
    Handle<AssetBundleLoader> m_loader;
    std::string m_abName;
  };

  Loads In(std::string abName) { return {this, std::move(abName)}; }

  /// Requests for one bundle are answered in order, and open it once.
  void LoadAsset(std::string_view abName, std::string assetName, ABLoadRequest loadReq);
  AnyAsset SyncLoadAsset(std::string_view abName, const std::string& assetName, const AssetKind& kind);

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
  Routine OnLoadAssetBundleDependencies(std::string abName);

  /// Counts `dependency`, if it is open, once for `abName`.
  void Depend(const std::string& abName, const std::string& dependency);
  /// Opens the file unless it is open; when that fails, the bundle lets go of its dependencies.
  void OpenAndStore(const std::string& abName);
  static AnyAsset Take(AssetBundleItem& item, const std::string& assetName, const AssetKind& kind);

  Handle<AssetBundleMgr> m_mgr = &AssetBundleMgr::Instance();
};

}  // namespace Keltrin
