/*
 * Hooks into gtest's events so that global state changed by one test does not reach the next. The
 * listener is registered while the program's static variables are initialised; when the tests
 * start, it copies the settings into one Settings object, resets once and counts the living
 * objects. After each test it shuts the frame loop down, writes the copied values back, clears the
 * device records and compares the count with the first one. The copy has to be taken before a test
 * changes a setting, because later resets go back to it.
 */
#include "tests/framework/support/framework_world.h"

#include <optional>
#include <tuple>

#include "framework/core/app_const.h"
#include "framework/core/engine_launcher.h"
#include "framework/core/k_application.h"
#include "framework/core/platform_os.h"
#include "framework/net/channel/android_channel_cb_api.h"
#include "framework/net/channel/channel.h"
#include "framework/net/net_const.h"
#include "framework/presentation/bugly_sdk.h"
#include "framework/presentation/debug/profiler_sampler.h"
#include "framework/presentation/sorting_order_2d.h"
#include "framework/resources/ab_pak.h"
#include "framework/util/path_util.h"
#include "framework/util/sealed_text.h"
#include "platform/audio/audio.h"
#include "platform/core/frame_loop.h"
#include "platform/core/handle.h"
#include "platform/device/crash_reporter.h"
#include "platform/device/data_folder.h"
#include "platform/device/display.h"

namespace Testing {
namespace {

using namespace Keltrin;

/// Variables and the values that they held when it was made.
template <class... T>
class Saved {
 public:
  // Binds the references and copies the current values in one step, so the moment of construction
  // decides what Restore brings back.
  explicit Saved(T&... variables) : m_variables(variables...), m_values(variables...) {}
  // Assigning a tuple of values to a tuple of references writes through the references, so the
  // original variables change and the bindings stay as they are.
  void Restore() { m_variables = m_values; }

 private:
  // These are references, so the variables must outlive this object; here they are all static.
  std::tuple<T&...> m_variables;
  std::tuple<T...> m_values;
};

/// The framework's settings that a launch, a channel or a test changes, as the program began with them.
struct Settings {
  Settings() = default;

  // The types are spelled out because a data member cannot deduce its template arguments. They
  // must match the variables exactly: a non-const reference to std::int64_t, for example, does not
  // bind to an int.
  Saved<std::string, ChannelType, std::string, bool, std::string, std::int64_t> appInfo{
      AppInfoConst::AppName,   AppInfoConst::ChannelType, AppInfoConst::ChannelName,
      AppInfoConst::IsRelease, AppInfoConst::AppVersion,  AppInfoConst::BundleVersionCode};
  Saved<std::string, std::string, std::string, std::string, std::string, std::string, std::string,
        std::string, std::string, std::string>
      project{AppProjectInfo_Frame::AppName,
              AppProjectInfo_Frame::PackageName,
              AppProjectInfo_Frame::AESKey,
              AppProjectInfo_Frame::AESIVector,
              AppProjectInfo_Frame::WebSocketUrl,
              AppProjectInfo_Frame::WebSocketTestUrl,
              AppProjectInfo_Frame::Domain,
              AppProjectInfo_Frame::SDKApiPrefix,
              AppProjectInfo_Frame::BuglyAppIDForAndroid,
              AppProjectInfo_Frame::BuglyAppIDForiOS};
  Saved<std::string, std::string, bool, std::string, std::string> appPackage{
      AppConst::PackageName, AppConst::PackageVersion, AppConst::IsDebugVersion,
      AppConst::ConfigInternalVersion, AppConst::ConfigServerVersion};
  Saved<bool, bool, bool, bool, bool, bool, bool, bool, bool> appModes{AppConst::IsDevelopMode,
                                                                       AppConst::IsDebugMode,
                                                                       AppConst::IsHotUpdateMode,
                                                                       AppConst::IsEnabledEngineProfiler,
                                                                       AppConst::IsEnableGUI,
                                                                       AppConst::IsEnableAssistAppProfiler,
                                                                       AppConst::IsEnableAssistAppConsole,
                                                                       AppConst::IsEnabledEngineDebugLog,
                                                                       AppConst::IsEnabledDebugLog};
  // The vectors are copied whole, so elements that a test appends or removes are undone along with
  // the plain values.
  Saved<float, bool, bool, ChannelType, std::vector<std::string>, std::vector<std::string>,
        std::vector<std::string>>
      appState{AppConst::FrameRateTimestep,  AppConst::HasAssetPackage, AppConst::IsReleaseApp,
               AppConst::ChannelType,        AppConst::AppVersions,     AppConst::LocalAssetVersions,
               AppConst::ServerAssetVersions};
  Saved<bool, bool, bool> session{AppGlobal::IsLoginSucceed, AppGlobal::IsGameStart, KApplication::IsAppQuit};
  Saved<bool, bool, int> launcher{KeltrinPlugin::LauncherConst::IsEnabledDebugLog,
                                  KeltrinPlugin::LauncherConst::IsShowLogViewer,
                                  KeltrinPlugin::LauncherConst::ShowLogViewerCount};
  Saved<PlatformOSType, ChannelType, PlatformUtil::RuntimePlatform, std::string> device{
      PlatformOS::CurrType, Channel::CurrType, PlatformUtil::RunningPlatform, AndroidChannelCBApi::ApiPrefix};
  // The AES key and vector are in this group, so a test may set them and leave them changed until
  // the next reset.
  Saved<std::string, std::string, std::string, std::string, std::string, std::string, std::string> net{
      NetConst::WebSocketReleaseUrl, NetConst::WebSocketTestUrl, NetConst::WebSocketUrl,
      NetConst::AssetsWebUrl,        NetConst::LoginWebUrl,      EncryptConst::AES_Key,
      EncryptConst::AES_IVector};
  Saved<std::string, std::string, std::string, std::string, std::string> crashReports{
      BuglySDK::AppIDForAndroid, BuglySDK::AppIDForiOS, BuglySDK::ChannelName, BuglySDK::AppVersion,
      BuglySDK::User};
  // Both maps are kept by value; entries added during a test vanish when the whole map is assigned
  // back.
  Saved<std::map<std::string, ABBuildPakType>, std::map<std::string, std::string>> resources{
      ABPakConst::PakTypeDic, ABPakConst::OneSharedPakDic};
  Saved<bool, bool, int> presentation{ProfilerSampler::IsUseProfilerSampler, ProfilerSampler::IsRecording,
                                      PosSortingOrder2D::BasicsSortingNumer};

  // A group declared above is copied at construction, but it is written back only if it is also
  // named in this list. Add a new group in both places.
  void Restore() {
    std::apply([](auto&... saved) { (saved.Restore(), ...); },
               std::tie(appInfo, project, appPackage, appModes, appState, session, launcher, device, net,
                        crashReports, resources, presentation));
  }
};

// Empty until the test program starts. By then the static variables of the program have their
// initial values, which a copy taken during static initialisation could miss, since the order
// between source files is not set.
std::optional<Settings>& InitialSettings() {
  static std::optional<Settings> settings;
  return settings;
}

// Each program that compiles this file resets after each of its tests.
const bool g_isResetAfterEachTest = (FrameworkWorld::ResetAfterEachTest(), true);

}  // namespace

void FrameworkWorld::ResetAfterEachTest() {
  // gtest takes ownership of the listener and deletes it, so there is no delete here. A second
  // call would append a second listener, and the reset would then run twice after each test.
  testing::UnitTest::GetInstance()->listeners().Append(new FrameworkWorld);
}

// The order matters: the shutdown comes first, while the settings still hold what the test gave
// them, and the settings are written back afterwards, so whatever the shutdown itself changes in
// them is undone too.
void FrameworkWorld::Reset() {
  // The quit: the application closes its modules and managers, the scene and its timers, tweens and routines
  // go, and every singleton is released.
  FrameLoop::Shutdown();
  FrameLoop::BeginAnew();
  Channel::Dispose();
  KApplication::onBeforeRestart.Clear();
  KeltrinPlugin::EngineLauncher::SetEnterAppMainFunc({});
  // Another layer may call Reset before the program start event has filled the copy; the settings
  // are then left as they are.
  if (InitialSettings()) InitialSettings()->Restore();
  DataFolder::Close();
  // What the platform's stand-ins for the device noted.
  Display::Reset();
  Audio::History().clear();
  CrashReporter::Get() = {};
}

void FrameworkWorld::OnTestProgramStart(const testing::UnitTest&) {
  // The copy comes before the first Reset, which would otherwise find nothing to restore.
  InitialSettings().emplace();
  Reset();
  // Counted after a reset, so the baseline is taken in the same state as the counts after each
  // test.
  m_liveAtStart = Trackable::LiveCount();
}

// gtest passes end events to listeners in reverse order, so this one runs before the default
// printer reports the result, and a failure added here still counts for the test that just ran.
void FrameworkWorld::OnTestEnd(const testing::TestInfo& test) {
  Reset();
  const std::size_t live = Trackable::LiveCount();
  // Only growth fails, which also keeps the unsigned subtraction from wrapping: 3 at the start and
  // 5 now reports 2. The baseline stays the same, so objects that remain alive make the following
  // tests fail as well; look at the first failure.
  if (live > m_liveAtStart) {
    ADD_FAILURE() << test.test_suite_name() << "." << test.name() << " left " << live - m_liveAtStart
                  << " living objects behind after the quit";
  }
}

}  // namespace Testing
