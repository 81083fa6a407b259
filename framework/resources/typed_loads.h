#pragma once

#include "framework/core/app_const.h"
#include "framework/resources/res_load_request.h"

namespace Platform {
struct SkeletonData;
}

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
    Request({path, isSync, AssetKind::Of<T>(), Typed(std::move(func))});
  }
  /// Never calls back for `Generic`, nor for a value that is no kind.
  void LoadTypeAsset(const std::string& path, UAssetType type, LoadedObjectFunc func,
                     bool isSync = IsSyncMode);
  void LoadObject(const std::string& path, LoadedObjectFunc func, bool isSync = IsSyncMode);
  void LoadGameObject(const std::string& path, LoadedGameObjectFunc func, bool isSync = IsSyncMode);
  void LoadPrefab(const std::string& path, LoadedFunc<ObjectTemplate> func, bool isSync = IsSyncMode) {
    LoadTypeAsset(path, UAssetType::Prefab, Typed(std::move(func)), isSync);
  }
  void LoadSprite(const std::string& path, LoadedFunc<Sprite> func, bool isSync = IsSyncMode) {
    LoadTypeAsset(path, UAssetType::Sprite, Typed(std::move(func)), isSync);
  }
  void LoadTexture(const std::string& path, LoadedFunc<Texture> func, bool isSync = IsSyncMode) {
    LoadTypeAsset(path, UAssetType::Texture, Typed(std::move(func)), isSync);
  }
  void LoadAudioClip(const std::string& path, LoadedFunc<AudioClip> func, bool isSync = IsSyncMode) {
    LoadTypeAsset(path, UAssetType::AudioClip, Typed(std::move(func)), isSync);
  }
  void LoadTextAsset(const std::string& path, LoadedFunc<TextAsset> func, bool isSync = IsSyncMode) {
    LoadTypeAsset(path, UAssetType::TextAsset, Typed(std::move(func)), isSync);
  }
  void LoadMaterial(const std::string& path, LoadedFunc<Material> func, bool isSync = IsSyncMode) {
    LoadTypeAsset(path, UAssetType::Material, Typed(std::move(func)), isSync);
  }
  void LoadShader(const std::string& path, LoadedFunc<Shader> func, bool isSync = IsSyncMode) {
    LoadTypeAsset(path, UAssetType::Shader, Typed(std::move(func)), isSync);
  }
  void LoadFont(const std::string& path, LoadedFunc<Font> func, bool isSync = IsSyncMode) {
    LoadTypeAsset(path, UAssetType::Font, Typed(std::move(func)), isSync);
  }
  void LoadVideoClip(const std::string& path, LoadedFunc<VideoClip> func, bool isSync = IsSyncMode) {
    LoadTypeAsset(path, UAssetType::VideoClip, Typed(std::move(func)), isSync);
  }
  void LoadAnimatorController(const std::string& path, LoadedFunc<SkeletonData> func,
                              bool isSync = IsSyncMode) {
    LoadTypeAsset(path, UAssetType::RuntimeAnimatorController, Typed(std::move(func)), isSync);
  }
  void LoadScriptableObject(const std::string& path, LoadedFunc<XmlDocument> func, bool isSync = IsSyncMode) {
    LoadTypeAsset(path, UAssetType::ScriptableObject, Typed(std::move(func)), isSync);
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

  /// The two roads that all of the above take.
  virtual void Request(ResLoadRequest request) = 0;
  virtual AnyAsset Fetch(const std::string& path, const AssetKind& kind) = 0;

 protected:
  ~TypedLoads() = default;

 private:
  template <class T>
  static LoadedObjectFunc Typed(LoadedFunc<T> func) {
    return [func = std::move(func)](const AnyAsset& asset) { func(asset.As<T>()); };
  }
};

}  // namespace Keltrin
