#include "framework/util/engine_util.h"

#include <algorithm>
#include <cstdlib>

namespace Keltrin::EngineUtil {

void Destroy(Handle<SceneObject> obj, float time) {
  if (obj) obj->DestroyAfter(time);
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

void ForceCrash() { std::abort(); }

}  // namespace Keltrin::EngineUtil

namespace Keltrin::GameObjectExtend {

void DestroyAllChild(Handle<SceneObject> gameObject) {
  for (const Handle<SceneObject>& child : gameObject->Children()) EngineUtil::Destroy(child);
}

}  // namespace Keltrin::GameObjectExtend
