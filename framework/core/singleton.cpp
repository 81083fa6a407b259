/*
 * Places component singletons in the scene tree, below the engine singleton root or a named group
 * under it that the first singleton to need it creates.
 */
#include "framework/core/singleton.h"

#include "framework/core/app_const.h"

namespace Keltrin {
namespace {

Handle<SceneObject> FindOrCreateRoot(std::string_view name) {
  if (const auto existing = AppObjConst::EngineSingletonGo->Find(name)) return existing;

  const auto root = SceneObject::Create(std::string(name), AppObjConst::EngineSingletonGo);
  if (name == AppObjConst::ManagerGoName) AppObjConst::ManagerGo = root;
  if (name == AppObjConst::DispatcherGoName) AppObjConst::DispatcherGo = root;
  if (name == AppObjConst::LoaderGoName) AppObjConst::LoaderGo = root;
  return root;
}

}  // namespace

void SingletonComponent::OnQuit() { Object().Destroy(); }

void SingletonComponent::SetSelfParentRoot() {
  // Before the first `Enable` there is no root yet, and the object stays where it was created.
  if (!AppObjConst::EngineSingletonGo) return;
  const std::string_view rootName = ParentRootName();
  const auto parent = rootName.empty() ? AppObjConst::EngineSingletonGo : FindOrCreateRoot(rootName);
  Object().SetParent(parent, /*keepWorldPlacement=*/false);
}

}  // namespace Keltrin
