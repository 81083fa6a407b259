/*
 * Copies the app info constants into the manager's fields and splits the version text at its dots,
 * so that the static getters can read one part as a number or join the parts again.
 */
#include "framework/resources/version_mgr.h"

#include <fmt/format.h>

#include "framework/util/string_extend.h"

namespace Keltrin {

void VersionMgr::Init() {
  BaseMgr::Init();
  InitVersion();
}

void VersionMgr::InitVersion() {
  AppName = AppInfoConst::AppName;
  ChannelType = AppInfoConst::ChannelType;
  ChannelName = AppInfoConst::ChannelName;
  IsRelease = AppInfoConst::IsRelease;
  AppVersion = AppInfoConst::AppVersion;
  BundleVersionCode = AppInfoConst::BundleVersionCode;
  // Reads the member set just above, so "1.4.2" becomes the parts 1, 4 and 2.
  const auto parts = SplitUtil::Split(AppVersion, '.');
  AppVersions = Version(parts.begin(), parts.end());
}

int VersionMgr::GetMainVersion(const Version& version) { return StringExtend::ToInt(version.at(0)); }

int VersionMgr::GetSubVersion(const Version& version) { return StringExtend::ToInt(version.at(1)); }

int VersionMgr::GetSmallVersion(const Version& version) { return StringExtend::ToInt(version.at(2)); }

std::string VersionMgr::GetVersionJoinText(const Version& version) {
  return fmt::format("{}", fmt::join(version, "."));
}

}  // namespace Keltrin
