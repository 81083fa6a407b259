/*
 * Takes a whole application through launch, loss of focus, restart and quit, with managers, a
 * model and a controller that write their calls to one shared recorder. Launch adds the launcher
 * component, which creates TestApplication; its Enable registers the managers and modules and
 * starts them. Take returns the calls as one string and empties the recorder, so each check covers
 * what happened since the Take before it. Tests that care about later events therefore discard the
 * launch notes first.
 */
#include <filesystem>
#include <fstream>

#include "framework/core/app.h"
#include "framework/core/date_time_mgr.h"
#include "framework/core/dispatcher_mgr.h"
#include "framework/core/engine_launcher.h"
#include "framework/core/global_mgr.h"
#include "framework/core/k_application.h"
#include "framework/core/module_mgr.h"
#include "framework/core/timer_mgr.h"
#include "framework/resources/version_mgr.h"
#include "framework/util/path_util.h"
#include "platform/assets/assets.h"
#include "platform/core/clock.h"
#include "platform/device/data_folder.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"
#include "tests/support/recorder.h"

using namespace KeltrinPlugin;
using namespace Testing;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// The modules come first because they are initialised as they are added, before GlobalMgr starts.
// After that both managers get Init before either gets StartUp.
constexpr char kStartUp[] = "model ctrl Plain.Init Mono.Init Plain.StartUp Mono.StartUp";
// Closing runs in the same order as starting, not in reverse: modules first, then DisposeBefore
// for both managers, then Dispose for both.
constexpr char kClose[] = "~model ~ctrl Plain.DisposeBefore Mono.DisposeBefore Plain.Dispose Mono.Dispose";

Recorder g_calls;
// Names one call, such as "Mono.Init", that is to throw when it is reached.
std::string g_failingHook;

template <class Base>
struct NotingMgr : Base {
  // typeid of *this gives the most derived class, so this one template writes "Plain.Init" or
  // "Mono.Init". A call that equals g_failingHook throws through Fail and leaves no note.
  void Note(std::string_view hook) {
    const std::string call = ShortTypeName(typeid(*this)) + "." + std::string(hook);
    call == g_failingHook ? g_calls.Fail() : g_calls.Note(call);
  }
  void Init() override { Note("Init"); }
  void StartUp() override { Note("StartUp"); }
  void DisposeBefore() override { Note("DisposeBefore"); }
  void Dispose() override {
    // The base goes first, so a Dispose note also tells that the base call returned.
    Base::Dispose();
    Note("Dispose");
  }
};
struct Plain : NotingMgr<BaseMgr<Plain>> {};
struct Mono : NotingMgr<BaseMonoMgr<Mono>> {};

struct TestModel : BaseModel {
  void OnInit() override { g_calls.Note("model"); }
  void OnDispose() override { g_calls.Note("~model"); }
};

struct TestCtrl : BaseCtrl {
  void AddListener() override {
    // The two loops use different prefixes, so a note shows which bus delivered it: "app" for the
    // one that delivers at once, "main" for the one that waits for the next frame.
    for (const MsgId id : {AppMsg::App_Quit, AppMsg::App_Focus_False, AppMsg::App_Pause_True,
                           AppMsg::UI_HideLoadingUI, AppMsg::KeyCode_Home, AppMsg::KeyCode_Escape}) {
      Listen(AppDispatcher::Instance(), id, [id] { g_calls.Note(fmt::format("app{}", id)); });
    }
    for (const MsgId id : {MainThreadMsg::App_Focus_True, MainThreadMsg::App_Pause_False}) {
      Listen(MainThreadDispatcher::Instance(), id, [id] { g_calls.Note(fmt::format("main{}", id)); });
    }
  }
  void OnInit() override { g_calls.Note("ctrl"); }
  void OnDispose() override { g_calls.Note("~ctrl"); }
};

struct TestApplication : KApplication {
  void Enable() override {
    KApplication::Enable();
    AppConst::Init();
    // Plain stands in the list twice but appears once per hook in kStartUp, as adding a manager
    // again has no effect. The order of the list is the order in which the hooks run.
    for (IMgr* mgr : std::initializer_list<IMgr*>{
             &Plain::Instance(), &DispatcherMgr::Instance(), &ModuleMgr::Instance(), &VersionMgr::Instance(),
             &Mono::Instance(), &TimerMgr::Instance(), &Plain::Instance()}) {
      GlobalMgr::Instance().AddMgr(*mgr);
    }
    ModuleMgr::Instance().Add<TestModel>();
    ModuleMgr::Instance().Add<TestCtrl>();
    GlobalMgr::Instance().StartUp();
    AppConst::AfterInit();
  }
};

struct ApplicationTest : testing::Test {
  // The notes of the quit that closed the previous test's world, and its failing hook, are not this test's.
  ApplicationTest() {
    g_calls.Take();
    g_failingHook.clear();
  }

  // The entry function must be set before the launcher component is added, because adding it runs
  // the whole start at once, without waiting for a frame.
  static void Launch() {
    EngineLauncher::SetEnterAppMainFunc([] {
      App::InitApplication(
          SceneObject::Create(AppObjConst::ApplicationGoName)->AddComponent<TestApplication>());
    });
    SceneObject::Create(AppObjConst::LauncherGoName)->AddComponent<EngineLauncher>();
  }

  static void LaunchWithAppInfo(std::string_view json) {
    const std::filesystem::path assets = DataFolder::Path() / "assets";
    std::filesystem::create_directories(assets / "Preset/VersionMgr");
    // The stream is a temporary that closes the file at the end of this statement, so the text is
    // complete before the folder is added and read. A later call overwrites the same file.
    std::ofstream(assets / "Preset/VersionMgr/AppInfo.json") << json;
    Assets::AddFolder(assets);
    Launch();
  }

  static std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (const auto& root : Scene::Roots()) names.push_back(root->name);
    return names;
  }

  LogCapture log;
};

TEST_F(ApplicationTest, LaunchReadsTheAppInfoAndStartsTheManagersInOrder) {
  LaunchWithAppInfo(
      R"({"AppName":"Test","ChannelType":1,"ChannelName":"c","IsRelease":true,"AppVersion":"2.5.1","BundleVersionCode":9})");

  EXPECT_EQ(g_calls.Take(), kStartUp);
  EXPECT_THAT(log.lines,
              ElementsAre(StartsWith("[EngineLauncher]Awake Time:"), "[EngineEventSystem]Init",
                          "[PreApp]InitEngineEventSystem", StartsWith("[AppInfo]AppInfo:\n{"),
                          StartsWith("[EngineLauncher]ParseAppInfo Time:"), "[Application]Init",
                          "[Application]Enable", "[GlobalMgr]StartUp Start", "[GlobalMgr]StartUp End"));
  // The number 1 in the JSON became NetCheck, and "2.5.1" was split at its dots.
  EXPECT_EQ(AppConst::ChannelType, ChannelType::NetCheck);
  EXPECT_THAT(AppConst::AppVersions, ElementsAre("2", "5", "1"));
  EXPECT_TRUE(EngineEventSystem::Instance()->eventSystem);
  EXPECT_TRUE(EngineEventSystem::Instance()->inputModule);

  // Loading an empty scene must leave these roots standing, since the application lives on them.
  Scene::LoadEmpty();
  EXPECT_THAT(RootNames(), ElementsAre("[Launcher]", "[EngineEventSystem]", "[Application]",
                                       "[EngineSingleton]", "[PlatformOS]"));
  EXPECT_TRUE(AppObjConst::EngineSingletonGo->Find("[Manager]/TimerMgr/SimpleTimers"));
  EXPECT_TRUE(AppObjConst::EngineSingletonGo->Find("[Dispatcher]/MainThreadDispatcher"));
}

TEST_F(ApplicationTest, ABadAppInfoEndsTheStartWithOneLine) {
  // The cases are a missing field, a field of the wrong type and text that is no JSON. The errors
  // are cleared each round, so each launch must log exactly one line that names both the file and
  // the cause.
  for (const auto& [json, cause] : {std::pair{R"({"AppName":"x"})", "ChannelType"},
                                    {R"({"IsRelease":"yes"})", "IsRelease"},
                                    {"{", "malformed"}}) {
    log.errors.clear();
    LaunchWithAppInfo(json);
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("Preset/VersionMgr/AppInfo"), HasSubstr(cause))));
  }
  // No launch got as far as the modules or managers.
  EXPECT_EQ(g_calls.Take(), "");
  EXPECT_TRUE(FrameLoop::IsQuitRequested());
  EXPECT_EQ(FrameLoop::ExitCode(), 1);
}

TEST_F(ApplicationTest, AFailingManagerIsNamedAndEndsTheStart) {
  g_failingHook = "Mono.Init";
  Launch();
  // The record ends at the hook that threw: Plain had its Init, but no manager reaches StartUp.
  EXPECT_EQ(g_calls.Take(), "model ctrl Plain.Init");
  EXPECT_THAT(log.errors.at(0), HasSubstr("Mono.Init"));
  EXPECT_EQ(FrameLoop::ExitCode(), 1);
}

TEST_F(ApplicationTest, LeavingIsAnnouncedAtOnceAndComingBackInTheNextFrame) {
  // The wall clock stands still, so the server time set to 555 below is still exactly 555 when the
  // loss of focus stores it.
  Clock::UseVirtualWallTime(1000);
  Launch();
  g_calls.Take();
  DateTimeMgr::Instance().SetServerCurrTimestamp(555);
  const Handle<KApplication> application = App::currApplication;

  Scene::AnnounceFocus(false);
  Scene::AnnouncePause(true);
  EXPECT_EQ(g_calls.Take(), "app2 app3");
  EXPECT_TRUE(application->IsAppPause && !application->IsAppFocus);
  EXPECT_EQ(application->LastFocusFlaseTime, 555);

  Scene::AnnouncePause(false);
  Scene::AnnounceFocus(true);
  // The flags change at once, but the messages wait for the next frame. They then arrive in the
  // order of the announcements, end of pause before focus.
  EXPECT_EQ(g_calls.Take(), "");
  EXPECT_TRUE(!application->IsAppPause && application->IsAppFocus);
  RunFrames();
  EXPECT_EQ(g_calls.Take(), "main2 main1");
}

TEST_F(ApplicationTest, HardwareKeysCountOnAndroidOnly) {
  Launch();
  g_calls.Take();
  const auto pressBoth = [] {
    Input::QueueKey(Key::Back);
    Input::QueueKey(Key::Home);
    RunFrames(2);
    return g_calls.Take();
  };
  EXPECT_EQ(pressBoth(), "");
  // The platform is changed after the launch, so it must be looked at when a key arrives and not
  // just at the start.
  PlatformUtil::RunningPlatform = PlatformUtil::RuntimePlatform::Android;
  EXPECT_EQ(pressBoth(), "app3000 app3001");
}

TEST_F(ApplicationTest, ASecondDelayedHideMovesTheFirst) {
  Launch();
  g_calls.Take();
  App::HideLoadingUI(true);
  RunSeconds(0.3);
  App::HideLoadingUI(true);
  // This point is 0.7 s after the first call and 0.4 s after the second. The message is due by 0.6
  // s after the call that counts, so the first call would have been heard by now had the second
  // not replaced it. At 0.9 s exactly one message has come.
  RunSeconds(0.4);
  EXPECT_EQ(g_calls.Take(), "");
  RunSeconds(0.2);
  EXPECT_EQ(g_calls.Take(), "app201");
}

TEST_F(ApplicationTest, RestartRebuildsEverythingAndLeaksNothing) {
  Launch();
  const auto rootsAtLaunch = RootNames();
  std::vector<std::size_t> liveCounts;
  for (int round = 1; round <= 3; ++round) {
    g_calls.Take();
    const auto world = SceneObject::Create("world");
    const Handle<Mono> oldMono = Mono::Existing();
    // Neither this delayed call nor the listener below may outlive the restart; a survivor would
    // add an A or a B to the notes compared below.
    Tweens::DelayedCall(nullptr, 0.01f, {&g_calls, &Recorder::A});
    CtrlDispatcher::Instance().AddListener(1, {&g_calls, &Recorder::B});

    // Two requests before the next frame make one restart, as RestartCount grows by one per round.
    App::Restart();
    App::Restart();
    // The scene is emptied at once, while the managers close during the first RunFrames and start
    // again during the second.
    EXPECT_FALSE(world);
    EXPECT_THAT(RootNames(),
                ElementsAre("[Launcher]", "[EngineEventSystem]", "[Application]", "[EngineSingleton]"));
    EXPECT_EQ(g_calls.Take(), "");
    RunFrames();
    EXPECT_EQ(g_calls.Take(), kClose);
    EXPECT_FALSE(oldMono);
    RunFrames();
    CtrlDispatcher::Instance().Dispatch(1);
    EXPECT_EQ(g_calls.Take(), kStartUp);

    EXPECT_EQ(RootNames(), rootsAtLaunch);
    EXPECT_EQ(App::currApplication->RestartCount, round);
    liveCounts.push_back(Trackable::LiveCount());
  }
  // Anything left behind by a restart would raise the count from round to round. The first round
  // serves as the baseline, not the state right after launch.
  EXPECT_THAT(liveCounts, testing::Each(liveCounts.front()));
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(ApplicationTest, QuitClosesInOrderAndReleasesEverySingleton) {
  // Counted before the launch, so the comparison at the end covers all that the application
  // created.
  const std::size_t liveBefore = Trackable::LiveCount();
  Launch();
  RunFrames();
  g_calls.Take();

  App::Quit();
  EXPECT_TRUE(FrameLoop::IsQuitRequested());
  FrameLoop::Shutdown();
  // The quit message comes before the modules are disposed of, while the controller can still hear
  // it.
  EXPECT_EQ(g_calls.Take(), std::string("app1 ") + kClose);
  EXPECT_TRUE(KApplication::IsAppQuit);
  // After the quit TryInstance answers null where Instance throws, so code that may run this late
  // has to use TryInstance.
  EXPECT_FALSE(Mono::TryInstance());
  EXPECT_THROW(TimerMgr::Instance(), std::logic_error);
  EXPECT_EQ(Trackable::LiveCount(), liveBefore);
  EXPECT_EQ(FrameLoop::ExitCode(), 0);
  EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
