#include "framework/util/engine_util.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace Keltrin::EngineUtil {
namespace {

Routine DestroyLater(Handle<Component> component, float time) {
  co_await Wait::Seconds(time);
  Destroy(component);
}

}  // namespace

void Destroy(Handle<SceneObject> obj, float time) {
  if (obj) obj->DestroyAfter(time);
}

void Destroy(Handle<Component> component, float time) {
  if (component) StartRoutine(component->Object(), DestroyLater(component, time));
}

Handle<SceneObject> RecursionFind(Handle<SceneObject> go, std::string_view name) {
  if (go->name == name) return go;
  for (int i = 0; i < go->ChildCount(); ++i) {
    if (const Handle<SceneObject> found = RecursionFind(go->Child(i), name)) return found;
  }
  return {};
}

void RecursionFindTransforms(const std::vector<std::string>& tarNames, Handle<SceneObject> tran,
                             std::vector<Handle<SceneObject>>& trans) {
  if (std::ranges::find(tarNames, tran->name) != tarNames.end()) trans.push_back(tran);
  if (trans.size() == tarNames.size()) return;
  for (int i = 0; i < tran->ChildCount(); ++i) RecursionFindTransforms(tarNames, tran->Child(i), trans);
}

void SetSortingOrder(Handle<SceneObject> gameObject, int sortingOrder) {
  for (const auto& renderer : gameObject->GetComponentsInChildren<Renderer>())
    renderer->sortingOrder = sortingOrder;
}

Handle<SpriteRenderer> CreateSpriteGameObject(std::shared_ptr<const Sprite> sprite, int sortOrder) {
  if (!sprite) throw std::invalid_argument("There is no sprite to show");
  const auto renderer = SceneObject::Create(sprite->name)->AddComponent<SpriteRenderer>();
  renderer->SetSprite(std::move(sprite));
  renderer->sortingOrder = sortOrder;
  return renderer;
}

void ForceCrash() { std::abort(); }

}  // namespace Keltrin::EngineUtil

namespace Keltrin::GameObjectExtend {

void SetLayer(Handle<SceneObject> gameObject, std::string_view layerName) {
  const int layer = Layers::FromName(layerName);
  if (layer < 0) throw std::out_of_range("There is no layer named " + std::string(layerName));
  gameObject->layer = layer;
  for (const Handle<SceneObject>& child : gameObject->Children()) {
    if (child->IsActive()) SetLayer(child, layerName);
  }
}

void DestroyAllChild(Handle<SceneObject> gameObject) {
  for (const Handle<SceneObject>& child : gameObject->Children()) EngineUtil::Destroy(child);
}

}  // namespace Keltrin::GameObjectExtend
