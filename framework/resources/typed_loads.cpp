/*
 * Turns a load whose kind is known only at run time into the matching typed load, and adapts the
 * untyped callback to it. Callback loads come together in `LoadOfKind` and results in
 * `SyncLoadTypeAsset`; both look up the `AssetKind` and call the subclass's virtual function.
 * `where` is passed through unchanged.
 */
#include "framework/resources/typed_loads.h"

namespace Keltrin {

template <class... Where>
void BasicTypedLoads<Where...>::LoadTypeAsset(const Where&... where, const std::string& path, UAssetType type,
                                              LoadedObjectFunc func, bool isSync) {
  switch (type) {
    case UAssetType::Generic: return;
    case UAssetType::Object: return LoadObject(where..., path, std::move(func), isSync);
    // The callback is already of the type that the request stores, so this skips `LoadPrefab`,
    // which expects a typed one.
    case UAssetType::Prefab:
      return LoadOfKind(
          where...,
          {.assetPath = path, .isSyncMode = isSync, .assetType = type, .loadedObjectFunc = std::move(func)});
    case UAssetType::GameObject: {
      const auto onLoaded = [func = std::move(func)](Handle<SceneObject> instance) {
        // The wrapper is itself a set callback, so the test in `ResLoadRequest::OnLoaded` cannot
        // notice that `func` is empty. It is repeated here, or the new object would be left
        // without an owner.
        if (func) {
          func(instance ? std::make_shared<Handle<SceneObject>>(instance) : AnyAsset());
        } else if (instance) {
          instance->Destroy();
        }
      };
      return LoadGameObject(where..., path, onLoaded, isSync);
    }
    case UAssetType::Sprite: return LoadSprite(where..., path, Untyped<Sprite>(std::move(func)), isSync);
    case UAssetType::Texture: return LoadTexture(where..., path, Untyped<Texture>(std::move(func)), isSync);
    case UAssetType::AudioClip:
      return LoadAudioClip(where..., path, Untyped<AudioClip>(std::move(func)), isSync);
    case UAssetType::TextAsset:
      return LoadTextAsset(where..., path, Untyped<TextAsset>(std::move(func)), isSync);
    case UAssetType::Material:
      return LoadMaterial(where..., path, Untyped<Material>(std::move(func)), isSync);
    case UAssetType::Shader: return LoadShader(where..., path, Untyped<Shader>(std::move(func)), isSync);
    case UAssetType::Font: return LoadFont(where..., path, Untyped<Font>(std::move(func)), isSync);
    case UAssetType::VideoClip:
      return LoadVideoClip(where..., path, Untyped<VideoClip>(std::move(func)), isSync);
    case UAssetType::RuntimeAnimatorController:
      return LoadAnimatorController(where..., path, Untyped<SkeletonData>(std::move(func)), isSync);
    case UAssetType::ScriptableObject:
      return LoadScriptableObject(where..., path, Untyped<XmlDocument>(std::move(func)), isSync);
  }
}

template <class... Where>
void BasicTypedLoads<Where...>::LoadOfKind(const Where&... where, ResLoadRequest request) {
  // A type without a kind ends here, with neither a load nor a callback.
  if (const AssetKind* kind = AssetKind::Of(request.assetType))
    LoadAsset(where..., std::move(request), *kind);
}

template <class... Where>
AnyAsset BasicTypedLoads<Where...>::SyncLoadTypeAsset(const Where&... where, const std::string& path,
                                                      UAssetType type) {
  const AssetKind* kind = AssetKind::Of(type);
  if (!kind) return nullptr;
  // By way of the template, so that it is the template that gets cached and never the copy.
  if (type == UAssetType::GameObject) return kind->fromCached(SyncLoadPrefab(where..., path));
  return SyncLoadAsset(where..., path, *kind);
}

// The templates above are defined in this file alone, so a further `Where` needs its own
// instantiation here, or its users will not link.
template class BasicTypedLoads<>;
template class BasicTypedLoads<std::string>;

}  // namespace Keltrin
