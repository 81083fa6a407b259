/*
 * Answers a load from the cache where it can, and otherwise asks `ResMgr` and notes the path, so
 * that `ClearCache` knows what this loader fetched. `AssetLoader` clears its paths from the shared
 * cache, `DynamicAssetLoader` from the dynamic one.
 */
#include "framework/resources/asset_loader.h"

#include "framework/resources/res_mgr.h"

namespace Keltrin {

void BaseAssetLoader::LoadAsset(ResLoadRequest request, const AssetKind& kind) {
  if (const AnyAsset* entry = FindCached(request.assetPath)) return request.OnLoaded(kind.fromCached(*entry));
  // A synchronous callback may end this loader's owner.
  const Handle<BaseAssetLoader> self = this;
  // The path is copied because the request is moved away before the path is noted.
  const std::string path = request.assetPath;
  ResMgr::Instance().LoadAsset(std::move(request), kind);
  if (self) self->AddLoadedPath(path);
}

AnyAsset BaseAssetLoader::SyncLoadAsset(const std::string& path, const AssetKind& kind) {
  if (const AnyAsset* entry = FindCached(path)) return kind.fromCached(*entry);
  AnyAsset asset = ResMgr::Instance().SyncLoadAsset(path, kind);
  AddLoadedPath(path);
  OnFetched(path, asset);
  return asset;
}

const AnyAsset* BaseAssetLoader::FindCached(const std::string& path) const {
  return ResMgr::Instance().Cache().Find(path);
}

const AnyAsset& BaseAssetLoader::StaticEntry(const std::string& path) {
  return ResMgr::Instance().Cache().At(path);
}

const AnyAsset& BaseAssetLoader::Promote(const std::string& path, UAssetType type) {
  ResMgr& mgr = ResMgr::Instance();
  // An entry already in the shared cache is kept and nothing is loaded. The result is read back
  // from the cache, so the reference does not point to a temporary.
  if (!mgr.HasCache(path)) mgr.AddCache(path, SyncLoadTypeAsset(path, type));
  return StaticEntry(path);
}

void AssetLoader::ClearCache() {
  for (const std::string& path : m_loadedPaths) ResMgr::Instance().DelCache(path);
}

void DynamicAssetLoader::AddDynamicAssetCache(const std::string& path, AnyAsset asset) {
  ResMgr::Instance().AddDynamicCache(path, std::move(asset));
}

void DynamicAssetLoader::ClearCache() {
  for (const std::string& path : m_loadedPaths) ResMgr::Instance().DelDynamicCache(path);
}

const AnyAsset* DynamicAssetLoader::FindCached(const std::string& path) const {
  const AnyAsset* entry = ResMgr::Instance().DynamicCache().Find(path);
  // A dynamic entry hides a shared one under the same path, even if its asset is empty, since only
  // the entry's presence is tested.
  return entry ? entry : BaseAssetLoader::FindCached(path);
}

const AnyAsset& DynamicAssetLoader::DynamicEntry(const std::string& path) {
  return ResMgr::Instance().DynamicCache().At(path);
}

}  // namespace Keltrin
