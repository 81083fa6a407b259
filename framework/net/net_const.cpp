/*
 * Derives the asset, login and socket addresses from the channel type and the deployment's HTTP
 * server. `AfterInit` reads `AppConst::ChannelType`, so `Channel::SetAppConst` has to run before
 * it. The network check needs a live channel and throws without one.
 */
#include "framework/net/net_const.h"

#include "framework/core/app_const.h"
#include "framework/core/deployment_settings.h"
#include "framework/net/channel/channel.h"

namespace Keltrin {

void NetConst::AfterInit() {
  if (WebSocketReleaseUrl.empty()) WebSocketReleaseUrl = AppProjectInfo_Frame::WebSocketUrl;
  if (WebSocketTestUrl.empty()) WebSocketTestUrl = AppProjectInfo_Frame::WebSocketTestUrl;

  const auto choose = [](const char* assetsPath, const char* loginPath, const std::string& socketUrl) {
    const std::string& server = DeploymentSettings::Get().HttpServerUrl;
    AssetsWebUrl = server + assetsPath;
    LoginWebUrl = server + loginPath;
    WebSocketUrl = socketUrl;
  };
  switch (AppConst::ChannelType) {
    case ChannelType::NetRelease:
      return choose("/assets/release/", "/TapTest/server_list.php", WebSocketReleaseUrl);
    // The check channel has its own asset and login paths but shares the release socket.
    case ChannelType::NetCheck:
      return choose("/assets/check/", "/LoginServer/server_list.php", WebSocketReleaseUrl);
    case ChannelType::LocalDebug: return choose("/assets/debug/", "/Test/server_list.php", WebSocketTestUrl);
  }
}

bool NetConst::IsNetAvailable() { return Channel::Current().isNetworkAvailable(); }

}  // namespace Keltrin
