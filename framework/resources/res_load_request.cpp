/*
 * Defines what each kind of asset means as three functions: how to read it, what to make of a
 * fresh read and what to make of a cache entry. `AssetKind::Of` finds the entry for an enum value,
 * a loader runs its functions, and `ResLoadRequest::OnLoaded` passes the result to the callback of
 * the request's kind. Scene objects are not assets, so they travel through `AnyAsset` as a shared
 * `Handle<SceneObject>`, which `Instantiate` wraps and `InstanceIn` unwraps.
 */
#include "framework/resources/res_load_request.h"

#include "platform/assets/object_template.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton_data.h"

namespace Keltrin {

Handle<SceneObject> InstanceIn(const AnyAsset& asset) {
  const auto instance = asset.As<Handle<SceneObject>>();
  return instance ? *instance : nullptr;
}

// Tries the template first and then a wrapped scene object, which it clones, so a cache entry of
// either sort can serve as the source.
Handle<SceneObject> InstantiateAsset(const AnyAsset& asset) {
  if (const auto prefab = asset.As<ObjectTemplate>()) return prefab->Instantiate();
  const Handle<SceneObject> original = InstanceIn(asset);
  return original ? original->Clone() : nullptr;
}

namespace {

AnyAsset Same(const AnyAsset& asset) { return asset; }

AnyAsset Instantiate(const AnyAsset& asset) {
  const Handle<SceneObject> instance = InstantiateAsset(asset);
  // Without an instance the answer is null rather than a pointer to a null handle, so that a plain
  // null test still tells failure.
  return instance ? std::make_shared<Handle<SceneObject>>(instance) : nullptr;
}

// Takes the picture from the template's prototype, so no scene object is created. Null if the
// asset is no template, or if its root has no sprite renderer or no sprite.
AnyAsset PictureOf(const AnyAsset& asset) {
  const auto prefab = asset.As<ObjectTemplate>();
  const auto renderer = prefab ? prefab->Prototype()->GetComponent<SpriteRenderer>() : nullptr;
  return renderer ? renderer->GetSprite() : nullptr;
}

}  // namespace

// The three functions stand in the order `read`, `fromLoaded`, `fromCached`. `constinit` has the
// entries set before any dynamic initialisation, so other static objects can use them while they
// are being built.
constinit const AssetKind AssetTypeConst::UObjectType{Assets::LoadAny, Same, Same};
constinit const AssetKind AssetTypeConst::PrefabType = AssetKind::Of<ObjectTemplate>();
// Loaded and cached assets are treated alike: each conversion makes another scene object, so it
// must run once per request.
constinit const AssetKind AssetTypeConst::GameObjectType{AssetKind::Of<ObjectTemplate>().read, Instantiate,
                                                         Instantiate};
// The two conversions differ here. A fresh read gives a template, from which the picture is taken,
// whereas a cache entry is expected to be the picture itself. A template cached under the path
// therefore gives null.
constinit const AssetKind AssetTypeConst::SpriteType{AssetKind::Of<ObjectTemplate>().read, PictureOf,
                                                     AssetKind::Of<Sprite>().fromCached};
constinit const AssetKind AssetTypeConst::TextureType = AssetKind::Of<Texture>();
constinit const AssetKind AssetTypeConst::AudioClipType = AssetKind::Of<AudioClip>();
constinit const AssetKind AssetTypeConst::TextAssetType = AssetKind::Of<TextAsset>();
constinit const AssetKind AssetTypeConst::MaterialType = AssetKind::Of<Material>();
constinit const AssetKind AssetTypeConst::ShaderType = AssetKind::Of<Shader>();
constinit const AssetKind AssetTypeConst::FontType = AssetKind::Of<Font>();
constinit const AssetKind AssetTypeConst::VideoClipType = AssetKind::Of<VideoClip>();
constinit const AssetKind AssetTypeConst::RuntimeAnimatorControllerType = AssetKind::Of<SkeletonData>();
constinit const AssetKind AssetTypeConst::ScriptableObjectType = AssetKind::Of<XmlDocument>();

// The result points to a static constant and stays valid. `Generic` and numbers outside the
// enumeration both reach the null at the end, so callers have to test for it.
const AssetKind* AssetKind::Of(UAssetType type) {
  switch (type) {
    case UAssetType::Generic: break;
    case UAssetType::Object: return &AssetTypeConst::UObjectType;
    case UAssetType::Prefab: return &AssetTypeConst::PrefabType;
    case UAssetType::GameObject: return &AssetTypeConst::GameObjectType;
    case UAssetType::Sprite: return &AssetTypeConst::SpriteType;
    case UAssetType::Texture: return &AssetTypeConst::TextureType;
    case UAssetType::AudioClip: return &AssetTypeConst::AudioClipType;
    case UAssetType::TextAsset: return &AssetTypeConst::TextAssetType;
    case UAssetType::Material: return &AssetTypeConst::MaterialType;
    case UAssetType::Shader: return &AssetTypeConst::ShaderType;
    case UAssetType::Font: return &AssetTypeConst::FontType;
    case UAssetType::VideoClip: return &AssetTypeConst::VideoClipType;
    case UAssetType::RuntimeAnimatorController: return &AssetTypeConst::RuntimeAnimatorControllerType;
    case UAssetType::ScriptableObject: return &AssetTypeConst::ScriptableObjectType;
  }
  return nullptr;
}

void ResLoadRequest::OnLoaded(const AnyAsset& answer) const {
  switch (assetType) {
    // These three share the untyped callback. For `Generic` and `Prefab`, `BasicTypedLoads` has
    // wrapped the caller's typed callback in it, and the wrapper does the cast.
    case UAssetType::Generic:
    case UAssetType::Object:
    case UAssetType::Prefab: return loadedObjectFunc(answer);
    // The one kind whose callback is tested first: its answer is a live object in need of an
    // owner, while an unused asset pointer can simply be dropped.
    case UAssetType::GameObject: {
      const Handle<SceneObject> instance = InstanceIn(answer);
      if (loadedGameObjectFunc) {
        loadedGameObjectFunc(instance);
      } else if (instance) {
        instance->Destroy();  // Whoever asked has gone, and nobody else would ever remove it.
      }
      return;
    }
    // The kind's conversion has already turned the template into its picture, so the cast is to
    // `Sprite`. As with the kinds below, an answer of another type arrives as null.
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
