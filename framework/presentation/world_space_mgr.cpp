/*
 * Creates the root in `Init` and shares it through `AppObjConst::WorldSpaceGo`, where `In` and
 * `OnDestroy` pick it up, so `In` must wait until `Init` has run.
 */
#include "framework/presentation/world_space_mgr.h"

#include "framework/core/keep_alive_util.h"

namespace Keltrin {

void WorldSpaceMgr::Init() {
  AppObjConst::WorldSpaceGo = KeepAliveUtil::CreateRoot(AppObjConst::WorldSpaceGoName);
}

void WorldSpaceMgr::In(Handle<SceneObject> object) {
  object->SetParent(AppObjConst::WorldSpaceGo, /*keepWorldPlacement=*/false);
}

void WorldSpaceMgr::SetWorldMaskActive(bool isActive) {
  if (worldMask) worldMask->SetActive(isActive);
}

void WorldSpaceMgr::OnDestroy() {
  if (AppObjConst::WorldSpaceGo) AppObjConst::WorldSpaceGo->Destroy();
}

}  // namespace Keltrin
