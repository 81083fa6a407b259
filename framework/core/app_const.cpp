#include "framework/core/app_const.h"

#include "framework/resources/version_mgr.h"
#include "platform/device/display.h"

namespace Keltrin {

void AppConst::Init() {
  IsDevelopMode = true;
  IsHotUpdateMode = false;
  IsDebugMode = true;
  if (PackageName.empty()) PackageName = AppProjectInfo_Frame::PackageName;
  PackageVersion = AppInfoConst::AppVersion;
}

void AppConst::AfterInit() {
  const VersionMgr& versions = VersionMgr::Instance();
  IsReleaseApp = versions.IsRelease;
  ChannelType = versions.ChannelType;
  AppVersions = versions.AppVersions;
}

void AppConst::UpdateFrameRate() {
  FrameRateTimestep = 1 / static_cast<float>(Display::Settings().targetFrameRate);
}

}  // namespace Keltrin
