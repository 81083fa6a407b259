#pragma once

#include "framework/core/app_const.h"
#include "framework/core/base_mgr.h"

namespace Keltrin {

/// The identity and version of the installed application, taken from the app info document at `Init`.
class VersionMgr : public BaseMgr<VersionMgr> {
 public:
  /// The parts of a dotted version: main, sub, small.
  using Version = std::vector<std::string>;

  void Init() override;
  void InitVersion();

  /// A part that is no whole number counts as 0; one that is missing throws.
  static int GetMainVersion(const Version& version);
  static int GetSubVersion(const Version& version);
  static int GetSmallVersion(const Version& version);
  static std::string GetVersionJoinText(const Version& version);

  std::string AppName;
  KeltrinPlugin::ChannelType ChannelType{};
  std::string ChannelName;
  bool IsRelease = false;
  std::string AppVersion;
  std::int64_t BundleVersionCode = 0;  ///< The build number.
  Version AppVersions;
};

}  // namespace Keltrin
