#pragma once

#include "framework/core/app_const.h"
#include "framework/resources/res_load_request.h"

namespace Keltrin {

/// The loads that the resource manager and every loader offer alike: one for each kind of asset, by callback
/// or by result. A missing asset is logged and comes out as null. Subclasses say where the assets come from.
class TypedLoads {
 public:
  static constexpr bool IsResourcesMode = AppConst::IsResourcesMode_Default;
  static constexpr bool IsSyncMode = AppConst::IsSyncLoadMode_Default;

  // Unless `isSync` is set or the asset is cached, the callback runs in a later frame.

  template <class T>
  void Load(const std::string& path, LoadedFunc<T> func, bool isSync = IsSyncMode) {
    Request({.assetPath = path,
             .isSyncMode = isSync,
             .assetType = UAssetType::Generic,
             .loadedObjectFunc = Typed(std::move(func))},
            AssetKind::Of<T>());
  }
  /// The load of that kind, handing its asset on as it stands. Never calls back for `Generic`, nor for a
  /// value that is no kind.
  void LoadTypeAsset(const std::string& path, UAssetType type, LoadedObjectFunc func,
                     bool isSync = IsSyncMode);
  void LoadObject(const std::string& path, LoadedObjectFunc func, bool isSync = IsSyncMode) {
    LoadOfKind({.assetPath = path,
                .isSyncMode = isSync,
                .assetType = UAssetType::Object,
                .loadedObjectFunc = std::move(func)});
  }
  /// A new copy of the template, which the callback owns; destroyed at once if the callback's object has
  /// gone.
  void LoadGameObject(const std::string& path, LoadedGameObjectFunc func, bool isSync = IsSyncMode) {
    LoadOfKind({.assetPath = path,
                .isSyncMode = isSync,
                .assetType = UAssetType::GameObject,
                .loadedGameObjectFunc = std::move(func)});
  }
  void LoadPrefab(const std::string& path, LoadedFunc<ObjectTemplate> func, bool isSync = IsSyncMode) {
    LoadOfKind({.assetPath = path,
                .isSyncMode = isSync,
                .assetType = UAssetType::Prefab,
                .loadedObjectFunc = Typed(std::move(func))});
  }
  void LoadSprite(const std::string& path, LoadedSpriteFunc func, bool isSync = IsSyncMode) {
    LoadOfKind({.assetPath = path,
                .isSyncMode = isSync,
                .assetType = UAssetType::Sprite,
                .loadedSpriteFunc = std::move(func)});
  }
  void LoadTexture(const std::string& path, LoadedTextureFunc func, bool isSync = IsSyncMode) {
    LoadOfKind({.assetPath = path,
                .isSyncMode = isSync,
                .assetType = UAssetType::Texture,
                .loadedTextureFunc = std::move(func)});
  }
  void LoadAudioClip(const std::string& path, LoadedAudioClipFunc func, bool isSync = IsSyncMode) {
    LoadOfKind({.assetPath = path,
                .isSyncMode = isSync,
                .assetType = UAssetType::AudioClip,
                .loadedAudioClipFunc = std::move(func)});
  }
  void LoadTextAsset(const std::string& path, LoadedTextAssetFunc func, bool isSync = IsSyncMode) {
    LoadOfKind({.assetPath = path,
                .isSyncMode = isSync,
                .assetType = UAssetType::TextAsset,
                .loadedTextAssetFunc = std::move(func)});
  }
  void LoadMaterial(const std::string& path, LoadedMaterialFunc func, bool isSync = IsSyncMode) {
    LoadOfKind({.assetPath = path,
                .isSyncMode = isSync,
                .assetType = UAssetType::Material,
                .loadedMaterialFunc = std::move(func)});
  }
  void LoadShader(const std::string& path, LoadedShaderFunc func, bool isSync = IsSyncMode) {
    LoadOfKind({.assetPath = path,
                .isSyncMode = isSync,
                .assetType = UAssetType::Shader,
                .loadedShaderFunc = std::move(func)});
  }
  void LoadFont(const std::string& path, LoadedFontFunc func, bool isSync = IsSyncMode) {
    LoadOfKind({.assetPath = path,
                .isSyncMode = isSync,
                .assetType = UAssetType::Font,
                .loadedFontFunc = std::move(func)});
  }
  void LoadVideoClip(const std::string& path, LoadedVideoClipFunc func, bool isSync = IsSyncMode) {
    LoadOfKind({.assetPath = path,
                .isSyncMode = isSync,
                .assetType = UAssetType::VideoClip,
                .LoadedVideoClipFunc = std::move(func)});
  }
  void LoadAnimatorController(const std::string& path, LoadedRuntimeAnimatorControllerFunc func,
                              bool isSync = IsSyncMode) {
    LoadOfKind({.assetPath = path,
                .isSyncMode = isSync,
                .assetType = UAssetType::RuntimeAnimatorController,
                .loadedRuntimeAnimatorControllerFunc = std::move(func)});
  }
  void LoadScriptableObject(const std::string& path, LoadedScriptableObjectFunc func,
                            bool isSync = IsSyncMode) {
    LoadOfKind({.assetPath = path,
                .isSyncMode = isSync,
                .assetType = UAssetType::ScriptableObject,
                .loadedScriptableObjectFunc = std::move(func)});
  }

  template <class T>
  Asset<T> SyncLoad(const std::string& path) {
    return Fetch(path, AssetKind::Of<T>()).template As<T>();
  }
  /// Nothing for `Generic`, and for a value that is no kind.
  AnyAsset SyncLoadTypeAsset(const std::string& path, UAssetType type);
  AnyAsset SyncLoadObject(const std::string& path) { return SyncLoadTypeAsset(path, UAssetType::Object); }
  Handle<SceneObject> SyncLoadGameObject(const std::string& path) {
    return InstantiateAsset(SyncLoadPrefab(path));
  }
  Asset<ObjectTemplate> SyncLoadPrefab(const std::string& path) {
    return SyncLoadTypeAsset(path, UAssetType::Prefab).As<ObjectTemplate>();
  }
  Asset<Sprite> SyncLoadSprite(const std::string& path) {
    return SyncLoadTypeAsset(path, UAssetType::Sprite).As<Sprite>();
  }
  Asset<Texture> SyncLoadTexture(const std::string& path) {
    return SyncLoadTypeAsset(path, UAssetType::Texture).As<Texture>();
  }
  Asset<AudioClip> SyncLoadAudioClip(const std::string& path) {
    return SyncLoadTypeAsset(path, UAssetType::AudioClip).As<AudioClip>();
  }
  Asset<TextAsset> SyncLoadTextAsset(const std::string& path) {
    return SyncLoadTypeAsset(path, UAssetType::TextAsset).As<TextAsset>();
  }
  Asset<Material> SyncLoadMaterial(const std::string& path) {
    return SyncLoadTypeAsset(path, UAssetType::Material).As<Material>();
  }
  Asset<Shader> SyncLoadShader(const std::string& path) {
    return SyncLoadTypeAsset(path, UAssetType::Shader).As<Shader>();
  }
  Asset<Font> SyncLoadFont(const std::string& path) {
    return SyncLoadTypeAsset(path, UAssetType::Font).As<Font>();
  }
  Asset<VideoClip> SyncLoadVideoClip(const std::string& path) {
    return SyncLoadTypeAsset(path, UAssetType::VideoClip).As<VideoClip>();
  }
  Asset<SkeletonData> SyncLoadAnimatorController(const std::string& path) {
    return SyncLoadTypeAsset(path, UAssetType::RuntimeAnimatorController).As<SkeletonData>();
  }
  Asset<XmlDocument> SyncLoadScriptableObject(const std::string& path) {
    return SyncLoadTypeAsset(path, UAssetType::ScriptableObject).As<XmlDocument>();
  }

  /// The two roads that all of the above take. `kind` says how the request's asset is read.
  virtual void Request(ResLoadRequest request, const AssetKind& kind) = 0;
  virtual AnyAsset Fetch(const std::string& path, const AssetKind& kind) = 0;

 protected:
  ~TypedLoads() = default;

 private:
  /// Requests a load of the request's own kind.
  void LoadOfKind(ResLoadRequest request);

  template <class T>
  static LoadedObjectFunc Typed(LoadedFunc<T> func) {
    return [func = std::move(func)](const AnyAsset& asset) { func(asset.As<T>()); };
  }
  template <class T>
  static LoadedFunc<T> Untyped(LoadedObjectFunc func) {
    return [func = std::move(func)](const Asset<T>& asset) { func(asset); };
  }
};

}  // namespace Keltrin
