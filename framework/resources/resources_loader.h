#pragma once

#include "framework/core/app_const.h"
#include "framework/core/singleton.h"
#include "framework/resources/typed_loads.h"

namespace Keltrin {

/// The end of every load: reads from the packaged assets and caches nothing. It is a component so that it can
/// run the loads that span frames.
class ResourcesLoader : public SingletonMono<ResourcesLoader>, public TypedLoads {
 public:
  void LoadAsset(ResLoadRequest request, const AssetKind& kind) override;
  AnyAsset SyncLoadAsset(const std::string& path, const AssetKind& kind) override;

  /// Loads from `ResMgr`'s texture bundle instead. Throws without that bundle or for a path that it does not
  /// map.
  template <class T>
  Asset<T> DecryptSyncLoad(const std::string& path) {
    const auto [bundle, name] = FindInTextureBundle(path);
    Asset<T> asset = ReadAsset(AssetTag<T>{}, *bundle, name);
    CheckAsset(asset, path);
    return asset;
  }

  /// Logs an error if there is no asset.
  static void CheckAsset(const AnyAsset& asset, const std::string& path);

 private:
  std::string_view ParentRootName() const override { return AppObjConst::LoaderGoName; }

  static AnyAsset Read(const std::string& path, const AssetKind& kind);
  static Routine AsyncLoad(ResLoadRequest request, AssetKind kind);
  static std::pair<std::shared_ptr<const AssetSource>, std::string> FindInTextureBundle(
      const std::string& path);
};

}  // namespace Keltrin
