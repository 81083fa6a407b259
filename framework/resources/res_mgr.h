#pragma once

#include "framework/core/base_mgr.h"
#include "framework/resources/asset_cache.h"
#include "framework/resources/asset_loader.h"
#include "framework/util/json_record.h"

namespace Keltrin {

/// Describes the texture bundle.
struct ABDecryptMap {
  OrderedMap<std::string, std::string> abDict;
  OrderedMap<std::string, std::string> pathMapDict;  ///< Asset paths to the names inside the bundle.

  JSON_RECORD(abDict, pathMapDict)
};

/// The manager that every asset load passes through. It holds the table of permanent assets and two caches:
/// the static one, and the dynamic one that each scene switch empties. Its own loads neither read nor fill a
/// cache; repeated loads belong on an `AssetLoader` or a `DynamicAssetLoader`.
class ResMgr : public BaseMgr<ResMgr>, public TypedLoads {
 public:
  static constexpr bool IsUseEncryptTexture = false;

  void Dispose() override;

  // Start-up

  void SetPermanentAssets(AssetTable assets) { m_permanentAssetDict = std::move(assets); }
  AssetTable& GetPermanentAssets() { return m_permanentAssetDict; }
  /// Answers with `System_AssetsInitComplete` at once.
  void InitAssets();
  /// Loads the permanent table over the next frames, then sends `System_PermanentAssetsInitComplete`.
  void InitPermanentAssets();

  // Loading

  /// The loader for what the framework itself needs.
  AssetLoader& Loader();
  void DisposeLoader();

  void LoadAsset(ResLoadRequest request, const AssetKind& kind) override;
  AnyAsset SyncLoadAsset(const std::string& path, const AssetKind& kind) override;

  /// Hands the UI toolkit the package at a path such as "UI/A000_common", or every package of a bundle.
  void AddFguiPackage(const std::string& path);
  void AddFguiPackage(std::shared_ptr<const AssetSource> bundle);

  // Caches. Adding under a path that has an entry does nothing; getting a path that has none throws, and
  // getting an entry as another type than its own gives null.

  bool HasCache(const std::string& path) const { return m_cache.Find(path); }
  void AddCache(const std::string& path, AnyAsset asset) { m_cache.Add(path, std::move(asset)); }
  void DelCache(const std::string& path);
  template <class T>
  Asset<T> GetInCache(const std::string& path) const {
    return m_cache.At(path).As<T>();
  }
  /// A new copy of a cached template.
  Handle<SceneObject> GetInCacheGameObject(const std::string& path) const {
    return InstantiateAsset(m_cache.At(path));
  }
  std::vector<std::string> GetCacheAssetsInfo() const { return m_cache.Paths(); }

  bool HasDynamicCache(const std::string& path) const { return m_dynamicCache.Find(path); }
  void AddDynamicCache(const std::string& path, AnyAsset asset) {
    m_dynamicCache.Add(path, std::move(asset));
  }
  void DelDynamicCache(const std::string& path);
  void ClearDynamicCache() { m_dynamicCache.Clear(); }
  template <class T>
  Asset<T> GetInDynamicCache(const std::string& path) const {
    return m_dynamicCache.At(path).As<T>();
  }
  std::vector<std::string> GetDynamicAssetsCacheInfo() const { return m_dynamicCache.Paths(); }

  const AssetCache& Cache() const { return m_cache; }
  const AssetCache& DynamicCache() const { return m_dynamicCache; }

  // Unloading

  /// Packaged assets are not counted by path, so these two have nothing to do.
  void Unload([[maybe_unused]] const std::string& path) {}
  void UnloadNullReferenceAssets() {}
  void UnloadAssetObj(const AnyAsset& asset) { Assets::Unload(asset); }
  /// Frees every asset that nothing refers to; await it or start it. With `isSystemGC` it first lets the
  /// objects destroyed in this frame be freed, so that what only they held goes too.
  static Routine GCAssets(bool isSystemGC);

  // Bundles

  struct PakAndAssetName {
    std::string pakName;
    std::string assetName;
  };
  static PakAndAssetName GetPakAndAssetName(const std::string& path);
  static std::string GetABPakName(const std::string& path);

  /// What `ResourcesLoader::DecryptSyncLoad` reads; unset while `IsUseEncryptTexture` is off.
  ABDecryptMap textureDecryptABMap;
  std::shared_ptr<const AssetSource> textureDecryptAB;

 private:
  void OnPermanentAssetsLoaded();

  Owned<AssetLoader> m_loader;
  AssetTable m_permanentAssetDict;
  AssetCache m_cache;
  AssetCache m_dynamicCache;
};

}  // namespace Keltrin
