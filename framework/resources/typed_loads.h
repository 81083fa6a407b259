#pragma once

#include "framework/core/app_const.h"
#include "framework/resources/res_load_request.h"

namespace Keltrin {

/// The loads that the resource manager, every loader and the bundle loader offer alike: one for each kind of
/// asset, by callback or by result. A missing asset is logged and comes out as null. Subclasses say where the
/// assets come from. `Where` is what a load names before the asset: nothing where the path alone says it, and
/// the bundle's name for a bundle, inside which the path is the asset's bare name.
template <class... Where>
class BasicTypedLoads {
 public:
  static constexpr bool IsResourcesMode = AppConst::IsResourcesMode_Default;
  static constexpr bool IsSyncMode = AppConst::IsSyncLoadMode_Default;

  // Unless `isSync` is set or the asset is cached, the callback runs in a later frame.

  template <class T>
  void Load(const Where&... where, const std::string& path, LoadedFunc<T> func, bool isSync = IsSyncMode) {
    LoadAsset(where...,
              {.assetPath = path,
               .isSyncMode = isSync,
               .assetType = UAssetType::Generic,
               .loadedObjectFunc = Typed(std::move(func))},
              AssetKind::Of<T>());
  }
  /// The load of that kind, handing its asset on as it stands. Never calls back for `Generic`, nor for a
  /// value that is no kind.
  void LoadTypeAsset(const Where&... where, const std::string& path, UAssetType type, LoadedObjectFunc func,
                     bool isSync = IsSyncMode);
  void LoadObject(const Where&... where, const std::string& path, LoadedObjectFunc func,
                  bool isSync = IsSyncMode) {
    LoadWith(where..., path, isSync, UAssetType::Object, &ResLoadRequest::loadedObjectFunc, std::move(func));
  }
  /// A new copy of the template, which the callback owns; destroyed at once if the callback's object has
  /// gone.
  void LoadGameObject(const Where&... where, const std::string& path, LoadedGameObjectFunc func,
                      bool isSync = IsSyncMode) {
    LoadWith(where..., path, isSync, UAssetType::GameObject, &ResLoadRequest::loadedGameObjectFunc,
             std::move(func));
  }
  void LoadPrefab(const Where&... where, const std::string& path, LoadedFunc<ObjectTemplate> func,
                  bool isSync = IsSyncMode) {
    LoadWith(where..., path, isSync, UAssetType::Prefab, &ResLoadRequest::loadedObjectFunc,
             Typed(std::move(func)));
  }
  void LoadSprite(const Where&... where, const std::string& path, LoadedSpriteFunc func,
                  bool isSync = IsSyncMode) {
    LoadWith(where..., path, isSync, UAssetType::Sprite, &ResLoadRequest::loadedSpriteFunc, std::move(func));
  }
  void LoadTexture(const Where&... where, const std::string& path, LoadedTextureFunc func,
                   bool isSync = IsSyncMode) {
    LoadWith(where..., path, isSync, UAssetType::Texture, &ResLoadRequest::loadedTextureFunc,
             std::move(func));
  }
  void LoadAudioClip(const Where&... where, const std::string& path, LoadedAudioClipFunc func,
                     bool isSync = IsSyncMode) {
    LoadWith(where..., path, isSync, UAssetType::AudioClip, &ResLoadRequest::loadedAudioClipFunc,
             std::move(func));
  }
  void LoadTextAsset(const Where&... where, const std::string& path, LoadedTextAssetFunc func,
                     bool isSync = IsSyncMode) {
    LoadWith(where..., path, isSync, UAssetType::TextAsset, &ResLoadRequest::loadedTextAssetFunc,
             std::move(func));
  }
  void LoadMaterial(const Where&... where, const std::string& path, LoadedMaterialFunc func,
                    bool isSync = IsSyncMode) {
    LoadWith(where..., path, isSync, UAssetType::Material, &ResLoadRequest::loadedMaterialFunc,
             std::move(func));
  }
  void LoadShader(const Where&... where, const std::string& path, LoadedShaderFunc func,
                  bool isSync = IsSyncMode) {
    LoadWith(where..., path, isSync, UAssetType::Shader, &ResLoadRequest::loadedShaderFunc, std::move(func));
  }
  void LoadFont(const Where&... where, const std::string& path, LoadedFontFunc func,
                bool isSync = IsSyncMode) {
    LoadWith(where..., path, isSync, UAssetType::Font, &ResLoadRequest::loadedFontFunc, std::move(func));
  }
  void LoadVideoClip(const Where&... where, const std::string& path, LoadedVideoClipFunc func,
                     bool isSync = IsSyncMode) {
    LoadWith(where..., path, isSync, UAssetType::VideoClip, &ResLoadRequest::LoadedVideoClipFunc,
             std::move(func));
  }
  void LoadAnimatorController(const Where&... where, const std::string& path,
                              LoadedRuntimeAnimatorControllerFunc func, bool isSync = IsSyncMode) {
    LoadWith(where..., path, isSync, UAssetType::RuntimeAnimatorController,
             &ResLoadRequest::loadedRuntimeAnimatorControllerFunc, std::move(func));
  }
  void LoadScriptableObject(const Where&... where, const std::string& path, LoadedScriptableObjectFunc func,
                            bool isSync = IsSyncMode) {
    LoadWith(where..., path, isSync, UAssetType::ScriptableObject,
             &ResLoadRequest::loadedScriptableObjectFunc, std::move(func));
  }

  template <class T>
  Asset<T> SyncLoad(const Where&... where, const std::string& path) {
    return SyncLoadAsset(where..., path, AssetKind::Of<T>()).template As<T>();
  }
  /// Nothing for `Generic`, and for a value that is no kind.
  AnyAsset SyncLoadTypeAsset(const Where&... where, const std::string& path, UAssetType type);
  AnyAsset SyncLoadObject(const Where&... where, const std::string& path) {
    return SyncLoadTypeAsset(where..., path, UAssetType::Object);
  }
  Handle<SceneObject> SyncLoadGameObject(const Where&... where, const std::string& path) {
    return InstantiateAsset(SyncLoadPrefab(where..., path));
  }
  Asset<ObjectTemplate> SyncLoadPrefab(const Where&... where, const std::string& path) {
    return SyncLoadTypeAsset(where..., path, UAssetType::Prefab).template As<ObjectTemplate>();
  }
  Asset<Sprite> SyncLoadSprite(const Where&... where, const std::string& path) {
    return SyncLoadTypeAsset(where..., path, UAssetType::Sprite).template As<Sprite>();
  }
  Asset<Texture> SyncLoadTexture(const Where&... where, const std::string& path) {
    return SyncLoadTypeAsset(where..., path, UAssetType::Texture).template As<Texture>();
  }
  Asset<AudioClip> SyncLoadAudioClip(const Where&... where, const std::string& path) {
    return SyncLoadTypeAsset(where..., path, UAssetType::AudioClip).template As<AudioClip>();
  }
  Asset<TextAsset> SyncLoadTextAsset(const Where&... where, const std::string& path) {
    return SyncLoadTypeAsset(where..., path, UAssetType::TextAsset).template As<TextAsset>();
  }
  Asset<Material> SyncLoadMaterial(const Where&... where, const std::string& path) {
    return SyncLoadTypeAsset(where..., path, UAssetType::Material).template As<Material>();
  }
  Asset<Shader> SyncLoadShader(const Where&... where, const std::string& path) {
    return SyncLoadTypeAsset(where..., path, UAssetType::Shader).template As<Shader>();
  }
  Asset<Font> SyncLoadFont(const Where&... where, const std::string& path) {
    return SyncLoadTypeAsset(where..., path, UAssetType::Font).template As<Font>();
  }
  Asset<VideoClip> SyncLoadVideoClip(const Where&... where, const std::string& path) {
    return SyncLoadTypeAsset(where..., path, UAssetType::VideoClip).template As<VideoClip>();
  }
  Asset<SkeletonData> SyncLoadAnimatorController(const Where&... where, const std::string& path) {
    return SyncLoadTypeAsset(where..., path, UAssetType::RuntimeAnimatorController)
        .template As<SkeletonData>();
  }
  Asset<XmlDocument> SyncLoadScriptableObject(const Where&... where, const std::string& path) {
    return SyncLoadTypeAsset(where..., path, UAssetType::ScriptableObject).template As<XmlDocument>();
  }

  /// The two roads that all of the above take. `kind` stands for the type that the load asks for: it says how
  /// the asset is read and what the caller gets for it.
  virtual void LoadAsset(const Where&... where, ResLoadRequest request, const AssetKind& kind) = 0;
  virtual AnyAsset SyncLoadAsset(const Where&... where, const std::string& path, const AssetKind& kind) = 0;

 protected:
  ~BasicTypedLoads() = default;

 private:
  /// Requests a load of the request's own kind.
  void LoadOfKind(const Where&... where, ResLoadRequest request);
  /// A load of one kind, answered through that kind's callback.
  template <class Func>
  void LoadWith(const Where&... where, const std::string& path, bool isSync, UAssetType type,
                Func ResLoadRequest::*callback, Func func) {
    ResLoadRequest request{.assetPath = path, .isSyncMode = isSync, .assetType = type};
    request.*callback = std::move(func);
    LoadOfKind(where..., std::move(request));
  }

  template <class T>
  static LoadedObjectFunc Typed(LoadedFunc<T> func) {
    return [func = std::move(func)](const AnyAsset& asset) { func(asset.As<T>()); };
  }
  template <class T>
  static LoadedFunc<T> Untyped(LoadedObjectFunc func) {
    return [func = std::move(func)](const Asset<T>& asset) { func(asset); };
  }
};

extern template class BasicTypedLoads<>;
extern template class BasicTypedLoads<std::string>;

/// The loads by asset path.
using TypedLoads = BasicTypedLoads<>;

}  // namespace Keltrin
