#include "framework/resources/res_load_request.h"

#include "platform/assets/object_template.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton_data.h"

namespace Keltrin {

Handle<SceneObject> InstanceIn(const AnyAsset& asset) {
  const auto instance = asset.As<Handle<SceneObject>>();
  return instance ? *instance : nullptr;
}

Handle<SceneObject> InstantiateAsset(const AnyAsset& asset) {
  if (const auto prefab = asset.As<ObjectTemplate>()) return prefab->Instantiate();
  const Handle<SceneObject> original = InstanceIn(asset);
  return original ? original->Clone() : nullptr;
}

std::optional<AssetKind> AssetKind::Of(UAssetType type) {
  const auto readTemplate = Of<ObjectTemplate>().read;
  const auto instantiate = [](const AnyAsset& asset) -> AnyAsset {
    const Handle<SceneObject> instance = InstantiateAsset(asset);
    return instance ? std::make_shared<Handle<SceneObject>>(instance) : nullptr;
  };
  const auto pictureOf = [](const AnyAsset& asset) -> AnyAsset {
    const auto prefab = asset.As<ObjectTemplate>();
    const auto renderer = prefab ? prefab->Prototype()->GetComponent<SpriteRenderer>() : nullptr;
    return renderer ? renderer->GetSprite() : nullptr;
  };
  const auto same = [](const AnyAsset& asset) { return asset; };
  switch (type) {
    case UAssetType::Generic: break;
    case UAssetType::Object: return AssetKind{Assets::LoadAny, same, same};
    case UAssetType::Prefab: return Of<ObjectTemplate>();
    case UAssetType::GameObject: return AssetKind{readTemplate, instantiate, instantiate};
    case UAssetType::Sprite: return AssetKind{readTemplate, pictureOf, Of<Sprite>().fromCached};
    case UAssetType::Texture: return Of<Texture>();
    case UAssetType::AudioClip: return Of<AudioClip>();
    case UAssetType::TextAsset: return Of<TextAsset>();
    case UAssetType::Material: return Of<Material>();
    case UAssetType::Shader: return Of<Shader>();
    case UAssetType::Font: return Of<Font>();
    case UAssetType::VideoClip: return Of<VideoClip>();
    case UAssetType::RuntimeAnimatorController: return Of<SkeletonData>();
    case UAssetType::ScriptableObject: return Of<XmlDocument>();
  }
  return std::nullopt;
}

void ResLoadRequest::OnLoaded(const AnyAsset& answer) const {
  switch (assetType) {
    case UAssetType::Generic:
    case UAssetType::Object:
    case UAssetType::Prefab: return loadedObjectFunc(answer);
    case UAssetType::GameObject: {
      const Handle<SceneObject> instance = InstanceIn(answer);
      if (loadedGameObjectFunc) {
        loadedGameObjectFunc(instance);
      } else if (instance) {
        instance->Destroy();  // Whoever asked has gone, and nobody else would ever remove it.
      }
      return;
    }
    case UAssetType::Sprite: return loadedSpriteFunc(answer.As<Sprite>());
    case UAssetType::Texture: return loadedTextureFunc(answer.As<Texture>());
    case UAssetType::AudioClip: return loadedAudioClipFunc(answer.As<AudioClip>());
    case UAssetType::TextAsset: return loadedTextAssetFunc(answer.As<TextAsset>());
    case UAssetType::Material: return loadedMaterialFunc(answer.As<Material>());
    case UAssetType::Shader: return loadedShaderFunc(answer.As<Shader>());
    case UAssetType::Font: return loadedFontFunc(answer.As<Font>());
    case UAssetType::VideoClip: return LoadedVideoClipFunc(answer.As<VideoClip>());
    case UAssetType::RuntimeAnimatorController:
      return loadedRuntimeAnimatorControllerFunc(answer.As<SkeletonData>());
    case UAssetType::ScriptableObject: return loadedScriptableObjectFunc(answer.As<XmlDocument>());
  }
}

}  // namespace Keltrin
