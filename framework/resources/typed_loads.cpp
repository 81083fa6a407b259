#include "framework/resources/typed_loads.h"

namespace Keltrin {

void TypedLoads::LoadTypeAsset(const std::string& path, UAssetType type, LoadedObjectFunc func, bool isSync) {
  switch (type) {
    case UAssetType::Generic: return;
    case UAssetType::Object: return LoadObject(path, std::move(func), isSync);
    case UAssetType::Prefab:
      return LoadOfKind(
          {.assetPath = path, .isSyncMode = isSync, .assetType = type, .loadedObjectFunc = std::move(func)});
    case UAssetType::GameObject: {
      const auto onLoaded = [func = std::move(func)](Handle<SceneObject> instance) {
        if (func) {
          func(instance ? std::make_shared<Handle<SceneObject>>(instance) : AnyAsset());
        } else if (instance) {
          instance->Destroy();
        }
      };
      return LoadGameObject(path, onLoaded, isSync);
    }
    case UAssetType::Sprite: return LoadSprite(path, Untyped<Sprite>(std::move(func)), isSync);
    case UAssetType::Texture: return LoadTexture(path, Untyped<Texture>(std::move(func)), isSync);
    case UAssetType::AudioClip: return LoadAudioClip(path, Untyped<AudioClip>(std::move(func)), isSync);
    case UAssetType::TextAsset: return LoadTextAsset(path, Untyped<TextAsset>(std::move(func)), isSync);
    case UAssetType::Material: return LoadMaterial(path, Untyped<Material>(std::move(func)), isSync);
    case UAssetType::Shader: return LoadShader(path, Untyped<Shader>(std::move(func)), isSync);
    case UAssetType::Font: return LoadFont(path, Untyped<Font>(std::move(func)), isSync);
    case UAssetType::VideoClip: return LoadVideoClip(path, Untyped<VideoClip>(std::move(func)), isSync);
    case UAssetType::RuntimeAnimatorController:
      return LoadAnimatorController(path, Untyped<SkeletonData>(std::move(func)), isSync);
    case UAssetType::ScriptableObject:
      return LoadScriptableObject(path, Untyped<XmlDocument>(std::move(func)), isSync);
  }
}

void TypedLoads::LoadOfKind(ResLoadRequest request) {
  if (const auto kind = AssetKind::Of(request.assetType)) Request(std::move(request), *kind);
}

AnyAsset TypedLoads::SyncLoadTypeAsset(const std::string& path, UAssetType type) {
  const auto kind = AssetKind::Of(type);
  if (!kind) return nullptr;
  // By way of the template, so that it is the template that gets cached and never the copy.
  if (type == UAssetType::GameObject) return kind->fromCached(SyncLoadPrefab(path));
  return Fetch(path, *kind);
}

}  // namespace Keltrin
