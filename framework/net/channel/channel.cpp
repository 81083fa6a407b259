/*
 * Starting a channel replaces the old one, gives the new one a scene object that survives scene
 * loads, and then publishes settings derived from its debug flag. The type must be stored first,
 * since the log viewer count and the app constants are both read from it.
 */
#include "framework/net/channel/channel.h"

#include <stdexcept>

#include "framework/core/engine_launcher.h"
#include "framework/core/keep_alive_util.h"
#include "framework/net/channel/android_channel.h"
#include "platform/core/frame_loop.h"
#include "platform/device/java_host.h"
#include "platform/scene/scene_object.h"

namespace Keltrin {
namespace {

constexpr int kDebugLogViewerCircles = 10;
constexpr int kReleaseLogViewerCircles = 50;

std::unique_ptr<BaseChannel> g_current;

}  // namespace

void Channel::Init() {
  Init(JavaHost::IsPresent() ? std::make_unique<AndroidChannel>() : std::make_unique<BaseChannel>());
}

void Channel::Init(std::unique_ptr<BaseChannel> channel) {
  // The old channel is destroyed before the new one is initialised, so the two are never live
  // together through `g_current`.
  Dispose();
  FrameLoop::AddStep(Phase::Shutdown, &Dispose);
  ChannelRoot = SceneObject::Create(AppObjConst::Channel);
  KeepAliveUtil::SetDontDestroyOnLoad(*ChannelRoot);
  AppObjConst::ChannelGo = ChannelRoot;
  g_current = std::move(channel);
  // The channel has to be in `g_current` by now, because `Current()` throws while it is empty.
  Current().Init(*ChannelRoot);
  SetCurrChannelType();
  InitChannelSetting();
  SetAppConst();
}

void Channel::Dispose() { g_current.reset(); }

BaseChannel& Channel::Current() {
  if (!g_current) throw std::logic_error("There is no device channel");
  return *g_current;
}

void Channel::SetCurrChannelType() {
  CurrType = Current().debug() ? ChannelType::LocalDebug : ChannelType::NetRelease;
}

void Channel::InitChannelSetting() {
  KeltrinPlugin::LauncherConst::ShowLogViewerCount =
      CurrType == ChannelType::LocalDebug ? kDebugLogViewerCircles : kReleaseLogViewerCircles;
}

void Channel::SetAppConst() {
  AppInfoConst::ChannelType = CurrType;
  AppConst::IsDebugVersion = Current().debug();
}

}  // namespace Keltrin
