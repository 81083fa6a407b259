#pragma once

#include <string>
#include <vector>

#include "framework/prelude.h"
#include "platform/scene/scene_object.h"

namespace Platform {
class SpriteRenderer;
struct Sprite;
}  // namespace Platform

/// Making, finding and destroying scene objects.
namespace Keltrin::EngineUtil {

/// Destroys a scene object or a component; nothing happens when it has already gone.
template <class T>
void Destroy(Handle<T> obj) {
  if (obj) obj->Destroy();
}

/// After `time` seconds of game time.
void Destroy(Handle<SceneObject> obj, float time);
void Destroy(Handle<Component> component, float time);

/// A copy without a parent.
inline Handle<SceneObject> Instantiate(Handle<SceneObject> original) { return original->Clone(); }

/// Copies the component's whole object and gives the copy's component.
template <std::derived_from<Component> T>
Handle<T> Instantiate(Handle<T> original) {
  return original->Object().Clone()->template GetComponent<T>();
}

/// A new instance of a loaded object template.
template <class Template>
Handle<SceneObject> Instantiate(const std::shared_ptr<const Template>& objectTemplate) {
  if (!objectTemplate) ThrowNullHandle(typeid(Template));
  return objectTemplate->Instantiate();
}

template <class T>
Handle<T> GetComponentOrAdd(Handle<SceneObject> go) {
  return go->GetOrAddComponent<T>();
}

template <class T>
Handle<T> GetComponentOrAdd(Handle<Component> sibling) {
  return sibling->Object().GetOrAddComponent<T>();
}

inline bool CompareTag(Handle<SceneObject> gameObject, std::string_view tag) {
  return gameObject->tag == tag;
}

/// The first object of that name, depth first and beginning with `go` itself; null when there is none.
Handle<SceneObject> RecursionFind(Handle<SceneObject> go, std::string_view name);

/// Appends the objects whose names are listed. It stops descending while it has exactly as many as names.
void RecursionFindTransforms(const std::vector<std::string>& tarNames, Handle<SceneObject> tran,
                             std::vector<Handle<SceneObject>>& trans);

/// For every renderer on the object and its active descendants.
void SetSortingOrder(Handle<SceneObject> gameObject, int sortingOrder);

/// A new root object, named after the sprite, that shows it.
Handle<SpriteRenderer> CreateSpriteGameObject(std::shared_ptr<const Sprite> sprite, int sortOrder);

[[noreturn]] void ForceCrash();

}  // namespace Keltrin::EngineUtil

namespace Keltrin::GameObjectExtend {

/// Without `worldPositionStays` the object keeps its local position, rotation and scale instead.
inline void SetParent(Handle<SceneObject> gameObject, Handle<SceneObject> parent,
                      bool worldPositionStays = false) {
  gameObject->SetParent(parent, worldPositionStays);
}

/// For the object and its active descendants. An unknown name throws std::out_of_range.
void SetLayer(Handle<SceneObject> gameObject, std::string_view layerName);

void DestroyAllChild(Handle<SceneObject> gameObject);

template <class T>
Handle<T> GetSoleComponent(Handle<SceneObject> gameObject) {
  return gameObject->GetOrAddComponent<T>();
}

}  // namespace Keltrin::GameObjectExtend
