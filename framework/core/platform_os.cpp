/*
 * Builds a new marker root at each enable, since a restart's `ClearAllObjects` destroys the former
 * one with its component.
 */
#include "framework/core/platform_os.h"

#include "framework/core/app_const.h"
#include "framework/core/keep_alive_util.h"

namespace Keltrin {

void PlatformOS::Init() {
  Dispose();
  PlatformOSRoot = AppObjConst::PlatformOSGo = KeepAliveUtil::CreateRoot(AppObjConst::PlatformOS);
  CurrType = PlatformOSType::Android;
  Current = PlatformOSRoot->AddComponent<AndroidPlatformOS>();
}

}  // namespace Keltrin
