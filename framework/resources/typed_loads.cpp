#include "framework/resources/typed_loads.h"

namespace Keltrin {

void TypedLoads::LoadTypeAsset(const std::string& path, UAssetType type, LoadedObjectFunc func, bool isSync) {
  if (const auto kind = AssetKind::Of(type)) Request({path, isSync, *kind, std::move(func)});
}

void TypedLoads::LoadObject(const std::string& path, LoadedObjectFunc func, bool isSync) {
  LoadTypeAsset(path, UAssetType::Object, std::move(func), isSync);
}

void TypedLoads::LoadGameObject(const std::string& path, LoadedGameObjectFunc func, bool isSync) {
  const auto onLoaded = [func = std::move(func)](const AnyAsset& asset) {
    const Handle<SceneObject> instance = InstanceIn(asset);
    if (func) {
      func(instance);
    } else if (instance) {
      instance->Destroy();  // Whoever asked has gone, and nobody else would ever remove it.
    }
  };
  LoadTypeAsset(path, UAssetType::GameObject, onLoaded, isSync);
}

AnyAsset TypedLoads::SyncLoadTypeAsset(const std::string& path, UAssetType type) {
  const auto kind = AssetKind::Of(type);
  if (!kind) return nullptr;
  // By way of the template, so that it is the template that gets cached and never the copy.
  if (type == UAssetType::GameObject) return kind->fromCached(SyncLoadPrefab(path));
  return Fetch(path, *kind);
}

}  // namespace Keltrin
