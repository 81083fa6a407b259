#pragma once

#include <algorithm>
#include <vector>

#include "framework/util/engine_util.h"

namespace Keltrin {

class IReusable {
 public:
  virtual ~IReusable() = default;

  virtual void Init() = 0;
  virtual void Destroy() = 0;
  virtual void Get() = 0;
  virtual void Release() = 0;
};

/// The base of what a UObjectPool hands out: the wrapper of one copy of the pool's template. It is
/// initialised once, then alternates between active and idle.
class ReusbleUObject : public Trackable, public IReusable {
 public:
  /// Handed out and not yet released.
  bool IsActive() const { return m_isActive; }

  void Init() final { OnInit(); }
  void Destroy() final { OnDestroy(); }
  void Get() final {
    m_isActive = true;
    OnGet();
  }
  void Release() final {
    m_isActive = false;
    OnRelease();
  }

  Handle<SceneObject> gameObject;

 protected:
  virtual void OnInit() {}
  /// `gameObject` has gone by now.
  virtual void OnDestroy() {}
  virtual void OnGet() {}
  virtual void OnRelease() {}

 private:
  bool m_isActive = false;
};

/// Copies of one template object, switched on and off in place of being made and destroyed. The pool owns the
/// wrappers and their objects, active or not. Moving a copy to another parent keeps its local placement.
template <std::derived_from<ReusbleUObject> T>
class UObjectPool {
 public:
  /// Without `getRoot`, copies are handed out under the template's present parent.
  explicit UObjectPool(Handle<SceneObject> prefab, Handle<SceneObject> releaseRoot = {},
                       Handle<SceneObject> getRoot = {})
      : m_prefab(prefab), m_prefabRoot(prefab->Parent()), m_releaseRoot(releaseRoot), m_getRoot(getRoot) {}
  explicit UObjectPool(Handle<Component> componentPrefab, Handle<SceneObject> releaseRoot = {},
                       Handle<SceneObject> getRoot = {})
      : UObjectPool(Handle(&componentPrefab->Object()), releaseRoot, getRoot) {}

  /// The oldest idle wrapper whose object still exists, or a new one.
  Handle<T> Get() {
    const auto idle = std::ranges::find_if(
        m_objects, [](const Owned<T>& obj) { return !obj->IsActive() && obj->gameObject; });
    const Owned<T> obj = idle != m_objects.end() ? *idle : AddWrapper();
    Place(*obj, m_getRoot ? m_getRoot : m_prefabRoot, true);
    obj->Get();
    return obj;
  }

  /// Ignores a wrapper that is not this pool's.
  void Release(Handle<T> obj) {
    if (!Contains(obj)) return;
    if (obj->gameObject) Place(*obj, m_releaseRoot, false);
    obj->Release();
  }

  bool Contains(Handle<T> obj) const {
    return std::ranges::any_of(m_objects, [&](const Owned<T>& member) { return member.get() == obj.Get(); });
  }

  void ReleaseAll() {
    for (const Owned<T>& obj : std::vector(m_objects)) {
      if (obj->IsActive()) Release(obj);
    }
  }

  void ClearNotActive() {
    for (const Owned<T>& obj : std::vector<Owned<T>>(m_objects.rbegin(), m_objects.rend())) {
      if (!obj->IsActive()) DelObj(obj);
    }
  }

  void Clear() {
    for (const Owned<T>& obj : std::vector(m_objects)) DelObj(obj);
  }

  /// Any later `Get` throws.
  void Dispose() {
    Clear();
    m_prefab = nullptr;
  }

 private:
  Owned<T> AddWrapper() {
    const Owned<T> obj = Make<T>();
    obj->gameObject = EngineUtil::Instantiate(m_prefab);
    obj->Init();
    return m_objects.emplace_back(obj);
  }

  static void Place(T& obj, Handle<SceneObject> parent, bool isOn) {
    if (parent) obj.gameObject->SetParent(parent, false);
    obj.gameObject->SetActive(isOn);
  }

  // The callers walk copies of the list, since a hook may come back into the pool.
  void DelObj(const Owned<T>& obj) {
    if (std::erase(m_objects, obj) == 0) return;
    EngineUtil::Destroy(obj->gameObject);
    obj->Destroy();
  }

  std::vector<Owned<T>> m_objects;
  Handle<SceneObject> m_prefab;
  Handle<SceneObject> m_prefabRoot;
  Handle<SceneObject> m_releaseRoot;
  Handle<SceneObject> m_getRoot;
};

}  // namespace Keltrin
