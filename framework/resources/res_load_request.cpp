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
  switch (type) {
    case UAssetType::Generic: break;
    case UAssetType::Object:
      return AssetKind{type, Assets::LoadAny, [](const AnyAsset& asset) { return asset; }};
    case UAssetType::Prefab: return Of<ObjectTemplate>(type);
    case UAssetType::GameObject: return AssetKind{type, readTemplate, instantiate};
    case UAssetType::Sprite: return AssetKind{type, readTemplate, Of<Sprite>().fromCached};
    case UAssetType::Texture: return Of<Texture>(type);
    case UAssetType::AudioClip: return Of<AudioClip>(type);
    case UAssetType::TextAsset: return Of<TextAsset>(type);
    case UAssetType::Material: return Of<Material>(type);
    case UAssetType::Shader: return Of<Shader>(type);
    case UAssetType::Font: return Of<Font>(type);
    case UAssetType::VideoClip: return Of<VideoClip>(type);
    case UAssetType::RuntimeAnimatorController: return Of<SkeletonData>(type);
    case UAssetType::ScriptableObject: return Of<XmlDocument>(type);
  }
  return std::nullopt;
}

AnyAsset AssetKind::FromLoaded(const AnyAsset& asset) const {
  if (type != UAssetType::Sprite) return fromCached(asset);
  const auto prefab = asset.As<ObjectTemplate>();
  const auto renderer = prefab ? prefab->Prototype()->GetComponent<SpriteRenderer>() : nullptr;
  return renderer ? renderer->GetSprite() : nullptr;
}

}  // namespace Keltrin
