#pragma once

#include "framework/resources/asset_loader.h"

namespace Keltrin {

/// Copies of one template, handed out active and taken back inactive. A copy is free whenever its own active
/// flag is off, whoever turned it off. Either root may be null.
class GObjectPool {
 public:
  void Init(Handle<DynamicAssetLoader> loader, const std::string& path, Handle<SceneObject> releaseRoot,
            Handle<SceneObject> getRoot);
  void Init(Asset<ObjectTemplate> prefab, Handle<SceneObject> releaseRoot, Handle<SceneObject> getRoot);
  /// Pools copies of any scene object. Without a get root they go under that object's parent.
  void Init(Handle<SceneObject> prefab, Handle<SceneObject> releaseRoot, Handle<SceneObject> getRoot);

  /// The oldest free copy, or a new one; it keeps its local placement. Throws when there is no template.
  Handle<SceneObject> Get();
  /// Leaves alone an object that this pool did not make.
  void Release(Handle<SceneObject> object);
  void ReleaseAll();
  bool Contains(Handle<SceneObject> object) const;

  void ClearNotActive();
  static void DelObj(Handle<SceneObject> object);
  void Clear();
  void Dispose();

 private:
  std::vector<Handle<SceneObject>> m_objects;
  Asset<ObjectTemplate> m_template;  ///< Keeps `m_prefab` alive once the dynamic cache is emptied.
  Handle<SceneObject> m_prefab;
  Handle<SceneObject> m_prefabRoot;
  Handle<SceneObject> m_releaseRoot;
  Handle<SceneObject> m_getRoot;
};

/// One `GObjectPool` for each template path, made on first use with the loader and the roots set by then.
class GObjectsPool {
 public:
  void InitRoot(Handle<SceneObject> releaseRoot, Handle<SceneObject> getRoot);
  void InitLoader(Handle<DynamicAssetLoader> loader) { m_loader = loader; }

  Handle<SceneObject> Get(const std::string& path);
  /// Throws when the path already has a pool.
  void RegisterNew(const std::string& path);
  void Release(const std::string& path, Handle<SceneObject> object);
  void Release(Handle<SceneObject> object);
  void ReleaseAll();

  void ClearPool(const std::string& path);
  void Clear();
  void Dispose() { Clear(); }

 private:
  Handle<SceneObject> m_releaseRoot;
  Handle<SceneObject> m_getRoot;
  Handle<DynamicAssetLoader> m_loader;
  OrderedMap<std::string, GObjectPool> m_pools;
};

}  // namespace Keltrin
