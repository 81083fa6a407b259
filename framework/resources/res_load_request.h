#pragma once

#include "framework/prelude.h"
#include "framework/util/ordered_map.h"
#include "platform/assets/assets.h"
#include "platform/scene/scene_object.h"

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
using LoadedGameObjectFunc = Delegate<Handle<SceneObject>>;
/// Where the kind is `GameObject` the asset is a `Handle<SceneObject>`; `InstanceIn` gets at it.
using LoadedObjectFunc = Delegate<AnyAsset>;

/// The scene object that a load of the kind `GameObject` yielded; null for any other asset.
Handle<SceneObject> InstanceIn(const AnyAsset& asset);
/// A new copy of a template, or of such a scene object; null for any other asset.
Handle<SceneObject> InstantiateAsset(const AnyAsset& asset);

/// How one kind of asset is read and recognised.
struct AssetKind {
  template <class T>
  static AssetKind Of(UAssetType type = UAssetType::Generic) {
    return {type, [](std::string_view path) -> AnyAsset { return Assets::Load<T>(path); },
            [](const AnyAsset& asset) -> AnyAsset { return asset.As<T>(); }};
  }
  /// Nothing for `Generic`, which needs a type, and for a value that is no kind.
  static std::optional<AssetKind> Of(UAssetType type);

  /// What the caller gets for an asset that `read` gave.
  AnyAsset FromLoaded(const AnyAsset& asset) const;

  UAssetType type;
  AnyAsset (*read)(std::string_view path);
  /// What the caller gets for a cache entry; nothing if that is of another type.
  AnyAsset (*fromCached)(const AnyAsset& entry);
};

/// One load that reports to a callback.
struct ResLoadRequest {
  /// Calls back, also with nothing.
  void OnLoaded(const AnyAsset& asset) const { loadedFunc(kind.FromLoaded(asset)); }

  std::string assetPath;
  bool isSyncMode;  ///< Calls back within the call instead of in a later frame.
  AssetKind kind;
  LoadedObjectFunc loadedFunc;
};

}  // namespace Keltrin
