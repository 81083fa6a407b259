#pragma once

#include "framework/resources/typed_loads.h"

namespace Keltrin {

/// What the two per-owner loaders share: they look in `ResMgr`'s caches before they load, and remember each
/// path that they had to load. An owner ends its loader with `Release`, then `Dispose`.
class BaseAssetLoader : public Trackable, public TypedLoads {
 public:
  void LoadAsset(ResLoadRequest request, const AssetKind& kind) override;
  AnyAsset SyncLoadAsset(const std::string& path, const AssetKind& kind) override;

  /// From the static cache; throws when the path is not there.
  template <class T>
  Asset<T> GetInCache(const std::string& path) const {
    return StaticEntry(path).As<T>();
  }
  /// From the static cache, after loading it into there if need be.
  template <class T>
  Asset<T> GetCache(const std::string& path, UAssetType type) {
    return Promote(path, type).As<T>();
  }
  Handle<SceneObject> GetCacheGameObject(const std::string& path) {
    return InstantiateAsset(Promote(path, UAssetType::Prefab));
  }

  void AddLoadedPath(const std::string& path) { m_loadedPaths.push_back(path); }
  /// Takes the remembered paths out of this loader's cache.
  virtual void ClearCache() = 0;
  /// Forgets the remembered paths and leaves their assets cached for others.
  void Release() { m_loadedPaths.clear(); }
  void Dispose() { m_loadedPaths = {}; }

 protected:
  /// Null when no cache that this loader looks in has the path.
  virtual const AnyAsset* FindCached(const std::string& path) const;
  /// A synchronous load has read the asset.
  virtual void OnFetched([[maybe_unused]] const std::string& path, [[maybe_unused]] const AnyAsset& asset) {}

  std::vector<std::string> m_loadedPaths;  ///< A path that was missed twice is listed twice.

 private:
  static const AnyAsset& StaticEntry(const std::string& path);
  const AnyAsset& Promote(const std::string& path, UAssetType type);
};

/// A loader over the static cache. What it loads gets there only through `GetCache` or the load pipeline.
class AssetLoader : public BaseAssetLoader {
 public:
  void ClearCache() override;
};

/// A loader that looks in the dynamic cache first, and leaves there what it loads synchronously, failures
/// included, until the next scene switch.
class DynamicAssetLoader : public BaseAssetLoader {
 public:
  /// Throws when the path is not there.
  template <class T>
  Asset<T> GetInDynamicCache(const std::string& path) const {
    return DynamicEntry(path).As<T>();
  }
  void AddDynamicAssetCache(const std::string& path, AnyAsset asset);
  void ClearCache() override;

 private:
  const AnyAsset* FindCached(const std::string& path) const override;
  void OnFetched(const std::string& path, const AnyAsset& asset) override {
    AddDynamicAssetCache(path, asset);
  }
  static const AnyAsset& DynamicEntry(const std::string& path);
};

/// Releases a loader when its scene object is destroyed.
class DynamicAssetLoaderComponent : public Component {
 public:
  void Set(Handle<DynamicAssetLoader> loader) { m_loader = loader; }

 private:
  void OnDestroy() override {
    if (m_loader) m_loader->Release();
  }
  void OnQuit() override { m_loader = nullptr; }

  Handle<DynamicAssetLoader> m_loader;
};

}  // namespace Keltrin
