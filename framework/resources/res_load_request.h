#pragma once

#include "framework/prelude.h"
#include "framework/util/ordered_map.h"
#include "platform/assets/assets.h"
#include "platform/scene/scene_object.h"

namespace Platform {
struct SkeletonData;
}

namespace Keltrin {

enum class UAssetType : std::int32_t {
  Generic,     ///< Of the type that the caller names.
  Object,      ///< Whatever the path holds.
  Prefab,      ///< A template. Every picture is one too: an object that shows it.
  GameObject,  ///< A new copy of a template.
  Sprite,      ///< The picture that a template's root shows.
  Texture,
  AudioClip,
  TextAsset,
  Material,
  Shader,
  Font,
  VideoClip,
  RuntimeAnimatorController,  ///< What an `Animator` plays: skeleton data.
  ScriptableObject,           ///< Free-form data: an XML document.
};

/// Asset paths with the kind to load each as, in loading order.
using AssetTable = OrderedMap<std::string, UAssetType>;

template <class T>
using LoadedFunc = Delegate<Asset<T>>;

// What one load hands on, by kind; also null.
using LoadedObjectFunc = Delegate<AnyAsset>;
using LoadedGameObjectFunc = Delegate<Handle<SceneObject>>;
using LoadedSpriteFunc = LoadedFunc<Sprite>;
using LoadedTextureFunc = LoadedFunc<Texture>;
using LoadedAudioClipFunc = LoadedFunc<AudioClip>;
using LoadedTextAssetFunc = LoadedFunc<TextAsset>;
using LoadedMaterialFunc = LoadedFunc<Material>;
using LoadedShaderFunc = LoadedFunc<Shader>;
using LoadedFontFunc = LoadedFunc<Font>;
using LoadedVideoClipFunc = LoadedFunc<VideoClip>;
using LoadedRuntimeAnimatorControllerFunc = LoadedFunc<SkeletonData>;
using LoadedScriptableObjectFunc = LoadedFunc<XmlDocument>;

/// The scene object that a load of the kind `GameObject` yielded; null for any other asset.
Handle<SceneObject> InstanceIn(const AnyAsset& asset);
/// A new copy of a template, or of such a scene object; null for any other asset.
Handle<SceneObject> InstantiateAsset(const AnyAsset& asset);

/// How the engine reads one kind of asset, and what the caller gets for it.
struct AssetKind {
  template <class T>
  static constexpr AssetKind Of() {
    constexpr auto typed = [](const AnyAsset& asset) -> AnyAsset { return asset.As<T>(); };
    return {[](std::string_view path) -> AnyAsset { return Assets::Load<T>(path); }, typed, typed};
  }
  /// The entry of `AssetTypeConst`; null for `Generic`, which needs a type, and for a value that is no kind.
  static const AssetKind* Of(UAssetType type);

  AnyAsset (*read)(std::string_view path);
  /// What the caller gets for an asset that `read` gave: a template's picture for a sprite.
  AnyAsset (*fromLoaded)(const AnyAsset& asset);
  /// What the caller gets for a cache entry, which already is what some caller got; nothing if that is of
  /// another type.
  AnyAsset (*fromCached)(const AnyAsset& entry);
};

/// The kind that each value of `UAssetType` asks for. `Generic` has none: it reads the type that the caller
/// names, `AssetKind::Of<T>`.
struct AssetTypeConst {
  static const AssetKind UObjectType;     ///< Whatever the path holds.
  static const AssetKind PrefabType;      ///< The template.
  static const AssetKind GameObjectType;  ///< Read as a template, handed on as a new copy of it.
  static const AssetKind SpriteType;      ///< Read as a template, handed on as the picture that it shows.
  static const AssetKind TextureType;
  static const AssetKind AudioClipType;
  static const AssetKind TextAssetType;
  static const AssetKind MaterialType;
  static const AssetKind ShaderType;
  static const AssetKind FontType;
  static const AssetKind VideoClipType;
  static const AssetKind RuntimeAnimatorControllerType;
  static const AssetKind ScriptableObjectType;
};

/// One load that reports to a callback: the one of its kind, which alone is set.
struct ResLoadRequest {
  /// Calls back with what the loader made of the asset (`AssetKind::fromLoaded` or `fromCached`), also with
  /// nothing. A kind outside the enumeration calls nothing.
  void OnLoaded(const AnyAsset& answer) const;

  std::string assetPath;
  bool isSyncMode = false;  ///< Calls back within the call instead of in a later frame.
  UAssetType assetType = UAssetType::Generic;

  /// `Generic` and `Object`, and `Prefab` too: a template is no scene object here, so it comes as an asset.
  LoadedObjectFunc loadedObjectFunc;
  LoadedGameObjectFunc loadedGameObjectFunc;
  LoadedSpriteFunc loadedSpriteFunc;
  LoadedTextureFunc loadedTextureFunc;
  LoadedAudioClipFunc loadedAudioClipFunc;
  LoadedTextAssetFunc loadedTextAssetFunc;
  LoadedMaterialFunc loadedMaterialFunc;
  LoadedShaderFunc loadedShaderFunc;
  LoadedFontFunc loadedFontFunc;
  Keltrin::LoadedVideoClipFunc LoadedVideoClipFunc;
  LoadedRuntimeAnimatorControllerFunc loadedRuntimeAnimatorControllerFunc;
  LoadedScriptableObjectFunc loadedScriptableObjectFunc;
};

}  // namespace Keltrin
