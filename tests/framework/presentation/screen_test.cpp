/*
 * Runs a whole application with its managers and checks how screens open, close, tick and share
 * input. Screens and scenes note their hooks in `g_calls`, whose text the tests compare, so the
 * order of the hooks is checked along with their presence. `SetUp` starts the world through the
 * launcher; `TearDown` closes it, then requires that no error is left in the log and no tracked
 * object is left alive. The popup opens and closes through messages to its controller, while
 * `DescribedUI` screens are made directly from a description. Opening hooks run at once, but taps,
 * animations and scene switches need frames.
 */
#include "framework/presentation/screen.h"

#include "framework/core/dispatcher_mgr.h"
#include "framework/core/engine_launcher.h"
#include "framework/core/global_mgr.h"
#include "framework/core/k_application.h"
#include "framework/core/module_mgr.h"
#include "framework/presentation/camera_mgr.h"
#include "framework/presentation/game_mgr.h"
#include "framework/presentation/scene_mgr.h"
#include "framework/presentation/ui_mgr.h"
#include "framework/presentation/world_space_mgr.h"
#include "framework/resources/res_mgr.h"
#include "platform/input/input.h"
#include "platform/ui/inspect.h"
#include "platform/ui/object_factory.h"
#include "platform/ui/package.h"
#include "platform/ui/stage.h"
#include "platform/ui/widgets.h"
#include "platform/ui/window.h"
#include "tests/support/allocations.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"
#include "tests/support/recorder.h"
#include "tests/support/test_assets.h"

using namespace KeltrinPlugin;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

enum : MsgId { kOpenPopup = 1, kClosePopup, kPing };
// Long enough for the opening or the closing animation to finish, so "grown" or "shrunk" is noted
// after running for this time.
constexpr double kAnimation = 0.35;
// Lies outside the popup's panel, so while the popup is open a tap here lands on its mask.
constexpr Vec2 kOnPageButton{100, 1150};
constexpr Vec2 kOnPanel{300, 700};
constexpr Vec2 kOnCloseButton{560, 450};

// `Take` returns the notes joined by spaces and empties them; `count` is separate and is reset by
// hand. Being global, it outlives the world, whose screens may still note hooks during shutdown.
Recorder g_calls;

namespace T900_screens {
struct com_popup : Gui::Component {};
}  // namespace T900_screens

/// Its open argument, when there is one, runs inside `OnOpen`.
class PopupUIRealize : public Screen<T900_screens::com_popup> {
  void SetUIInfo(UIInfo& info) override {
    info.layerType = UILayerType::Top;
    info.isNeedUIMask = info.isNeedUIMaskCloseUIEvent = info.isNeedUIAnimation = info.isClosetWorldRaycast =
        true;
  }
  void OnInit() override { g_calls.Note("init"); }
  void OnBind() override {
    g_calls.Note("bind");
    ui->GetChild("btn_close")->onClick.Set({this, &BaseUI::CtrlCloseUI});
  }
  void OnOpenBefore(const Payload&) override { g_calls.Note("before"); }
  void AddListener() override {
    g_calls.Note("add");
    // `RemoveListener` below only makes a note, so the base class has to drop this subscription on
    // closing; a ping sent after that must not be counted.
    Listen(modelDispatcher, kPing, {&g_calls, &Recorder::Count});
  }
  void OnOpen(const Payload& args) override {
    g_calls.Note("open");
    // The argument is optional: without an `Action` in the payload nothing runs.
    if (const auto* action = args.TryAs<Action>()) (*action)();
  }
  void OnOpenUIAnimEnd() override { g_calls.Note("grown"); }
  void RemoveListener() override { g_calls.Note("remove"); }
  void OnClose() override { g_calls.Note("close"); }
  void OnCloseUIAnimEnd() override { g_calls.Note("shrunk"); }
  // The tests expect the plain "destroy", which means that `ui` is already empty when this hook
  // runs.
  void OnDestroy() override { g_calls.Note(ui ? "destroy-with-component" : "destroy"); }
};

// Ties the two messages to the popup. An open message while the popup is open changes nothing.
struct PopupUICtrl : ScreenCtrl<PopupUIRealize> {
  PopupUICtrl() : ScreenCtrl(kOpenPopup, kClosePopup) {}
};

/// A screen described by the test.
struct DescribedUI : BaseUI {
  // Fills in the package, and `com_page` where the description names no component, so an empty
  // description gives an ordinary page.
  DescribedUI(std::string name, UIInfo info) {
    uiName = std::move(name);
    uiInfo = std::move(info);
    uiInfo.packageName = "T900_screens";
    if (uiInfo.assetName.empty()) uiInfo.assetName = "com_page";
  }
  void Update() override { onUpdate(); }
  void OnClose() override { onClose(); }

  Action onUpdate;
  // Reads `uiName` when it runs, so it does not matter that the constructor sets the name after
  // this member is initialised.
  Action onClose{this, [this] { g_calls.Note("close:" + uiName); }};
};

struct NotingScene : BaseScene {
  explicit NotingScene(int index) : index(index) {}
  int SceneIdx() const override { return index; }
  int PreLoadId() const override { return index; }
  Handle<AssetLoader> GetLoader() override { return {}; }
  void OnEnter() override { g_calls.Note(fmt::format("enter{}", index)); }
  void OnLeave() override { g_calls.Note(fmt::format("leave{}", index)); }
  // Appends the argument of the switch if there is one: "!" passed to scene 1 gives "complete1!".
  void OnSwitchSceneComplete(const Payload& param) override {
    g_calls.Note(fmt::format("complete{}{}", index, param.IsEmpty() ? "" : param.As<std::string>()));
  }

  int index;
};

struct ScreenApplication : KApplication {
  void Enable() override {
    KApplication::Enable();
    for (IMgr* mgr : std::initializer_list<IMgr*>{
             &CameraMgr::Instance(), &DispatcherMgr::Instance(), &GameMgr::Instance(), &ModuleMgr::Instance(),
             &ResMgr::Instance(), &SceneMgr::Instance(), &SceneSwitchMgr::Instance(), &UIMgr::Instance(),
             &WorldSpaceMgr::Instance()}) {
      GlobalMgr::Instance().AddMgr(*mgr);
    }
    // Scene 1 is added first, yet `SetUp` expects "enter0": the main scene is not simply the first
    // one added.
    for (const int index : {1, 0}) SceneMgr::Instance().AddScene(Make<NotingScene>(index));
    ModuleMgr::Instance().Add<PopupUICtrl>();
    Gui::ObjectFactory::Register<T900_screens::com_popup>("ui://t900scrnpopup");
    UIMgr::Instance().RegisterCommonPackage("A000_common");
    UIMgr::Instance().RegisterFont("GreeceBlack");
    GlobalMgr::Instance().StartUp();
    IsRestart ? GameMgr::Instance().EnterMain() : GameMgr::Instance().InitialMain();
  }
};

struct ScreenTest : testing::Test {
  void SetUp() override {
    // What the previous test's screens noted as its world closed is not this test's.
    g_calls.Take();
    g_calls.count = 0;
    UseTestAssets();
    // Has to be set before the launcher is added, because the launcher runs it right then:
    // "enter0" is expected before any frame has run.
    EngineLauncher::SetEnterAppMainFunc([] {
      App::InitApplication(
          SceneObject::Create(AppObjConst::ApplicationGoName)->AddComponent<ScreenApplication>());
    });
    SceneObject::Create(AppObjConst::LauncherGoName)->AddComponent<EngineLauncher>();
    ASSERT_EQ(g_calls.Take(), "enter0");
    RunFrames();
    ASSERT_EQ(g_calls.Take(), "complete0");
    AppDispatcher::Instance().AddListener(AppMsg::WorldRaycast_EnableChange,
                                          [this](const Payload& on) { isWorldOn = on.As<bool>(); });
  }

  void TearDown() override {
    // Closing the world first makes errors and leaks of the shutdown itself count too. A test that
    // provokes errors has to take them out of `log.errors`, or it fails here.
    FrameLoop::Shutdown();
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_EQ(Trackable::LiveCount(), liveBefore);
  }

  // The handle comes back empty if the screen was refused, as with an empty name; exceptions from
  // `Open` pass through to the test.
  static Handle<DescribedUI> Open(std::string name, UIInfo info = {}) {
    const auto screen = BaseUI::Create<DescribedUI>(nullptr, std::move(name), std::move(info));
    screen->Open();
    return screen;
  }

  /// A page whose button opens the popup.
  static void OpenPage() {
    Open("Page")->baseUI->GetChild("btn_open")->onClick.Set([] { Send(kOpenPopup); });
  }

  static void Send(MsgId id, const Payload& args = {}) { UICtrlDispatcher::Instance().Dispatch(id, args); }
  static Handle<BaseUI> Popup() { return UIMgr::Instance().GetDynamicUI("PopupUI"); }

  static void Tap(Vec2 point) {
    Input::QueuePointerDown(point);
    Input::QueuePointerUp(point);
    RunFrames(2);
  }

  // Notes the id as a number, so expected texts contain, for example, 2000 for `UIEvent_UIOpen`
  // and 2001 for `UIEvent_UIClose`.
  static void NoteMessage(auto& bus, MsgId id) {
    bus.AddListener(id, [id] { g_calls.Note(std::to_string(id)); });
  }

  // Taken while the fixture is constructed, before `SetUp` builds the world.
  const std::size_t liveBefore = Trackable::LiveCount();
  LogCapture log;
  bool isWorldOn = true;
};

TEST_F(ScreenTest, ATapOpensAPopupThatGrowsAndItsButtonClosesIt) {
  OpenPage();
  NoteMessage(AppDispatcher::Instance(), AppMsg::UIEvent_UIOpen);
  NoteMessage(AppDispatcher::Instance(), AppMsg::UIEvent_UIClose);

  Tap(kOnPageButton);
  // The popup is already open, so the hooks below must appear just once.
  Send(kOpenPopup);
  EXPECT_EQ(g_calls.Take(), "init bind before add open 2000");
  const Handle<BaseUI> popup = Popup();
  const Handle<Gui::Component> root = popup->baseUI;
  EXPECT_EQ(root->Parent()->name, "Top");
  EXPECT_EQ(root->GetChildAt(0)->name, "UIMask");
  EXPECT_LT(root->Scale().x, 0.6f);
  RunSeconds(kAnimation);
  EXPECT_EQ(g_calls.Take(), "grown");
  EXPECT_EQ(root->Scale(), Vec2(1, 1));
  ModelDispatcher::Instance().Dispatch(kPing);

  Tap(kOnCloseButton);
  ModelDispatcher::Instance().Dispatch(kPing);
  EXPECT_EQ(g_calls.Take(), "remove close");
  EXPECT_EQ(g_calls.count, 1);
  // Closing takes the popup off the manager's list at once, but the object lives on and keeps
  // world input off until it has shrunk.
  EXPECT_FALSE(Popup() || popup->isClose || isWorldOn);
  // A second close during the shrinking must not run the hooks again.
  popup->Close();
  RunSeconds(kAnimation);
  EXPECT_EQ(g_calls.Take(), "shrunk destroy 2001");
  EXPECT_FALSE(popup || root);
  EXPECT_TRUE(isWorldOn);
}

TEST_F(ScreenTest, TheMaskShieldsThePageClosesOnATapAndIsReusedLikeNew) {
  OpenPage();
  const Handle<BaseUI> page = UIMgr::Instance().GetDynamicUI("Page");
  Tap(kOnPageButton);
  RunSeconds(kAnimation);
  page->baseUI->GetChild("btn_open")->onClick.Set({&g_calls, &Recorder::Count});
  const Handle<Gui::Graph> mask = Popup()->uiMask;
  // The next screen gets this same mask and must not inherit the alpha, the colour or the closing
  // on a tap.
  mask->SetAlpha(0.1f);

  Tap(kOnPanel);
  EXPECT_TRUE(Popup());
  Tap(kOnPageButton);
  EXPECT_FALSE(Popup());
  RunSeconds(kAnimation);

  const auto plain =
      Open("Plain", {.assetName = "com_popup", .isNeedUIMask = true, .uiMaskCustomColor = {1, 0, 0, 0.5f}});
  EXPECT_EQ(plain->uiMask, mask);
  EXPECT_EQ(mask->GetColor(), Color(1, 0, 0, 0.5f));
  EXPECT_EQ(mask->Alpha(), 1);
  // `Plain` did not ask to close on a tap, so the mask just swallows it: the screen stays, and the
  // page's button is not reached.
  Tap(kOnPageButton);
  EXPECT_TRUE(plain);
  EXPECT_EQ(g_calls.count, 0);
}

TEST_F(ScreenTest, AShrinkingScreenTakesNoSecondTap) {
  OpenPage();
  Tap(kOnPageButton);
  RunSeconds(kAnimation);
  const Handle<Gui::Element> button = Popup()->baseUI->GetChild("btn_close");
  button->onClick.Add({&g_calls, &Recorder::Count});

  // The centre is worked out anew for each tap, since the button moves as the popup shrinks. The
  // tap on the page's button would open the popup again if it got through.
  Tap(Gui::CenterOnScreen(*button));
  Tap(Gui::CenterOnScreen(*button));
  Tap(kOnPageButton);
  EXPECT_EQ(g_calls.count, 1);
  EXPECT_FALSE(Popup());
}

TEST_F(ScreenTest, ClosingWhileOpeningOrGrowingLeavesNothingBehind) {
  // The popup is closed from inside its own `OnOpen`. Here, as when it is closed three frames into
  // its growth, "grown" must not be noted.
  Send(kOpenPopup, Action([] { Send(kClosePopup); }));
  RunSeconds(kAnimation);
  EXPECT_EQ(g_calls.Take(), "init bind before add open remove close shrunk destroy");

  Send(kOpenPopup);
  EXPECT_FALSE(isWorldOn);
  RunFrames(3);
  Send(kClosePopup);
  RunSeconds(kAnimation);
  EXPECT_EQ(g_calls.Take(), "init bind before add open remove close shrunk destroy");
  EXPECT_TRUE(isWorldOn);
  EXPECT_EQ(UIMgr::Instance().GetLayerWindow(UILayerType::Top)->ChildCount(), 0);
}

TEST_F(ScreenTest, AControllerOpensAgainAfterSomeoneElseClosedItsScreen) {
  Send(kOpenPopup);
  // This bypasses the controller, which must not go on treating its popup as open.
  UIMgr::Instance().CloseAllUI();
  RunSeconds(kAnimation);
  Send(kOpenPopup);
  EXPECT_TRUE(Popup());
}

TEST_F(ScreenTest, WorldInputReturnsWithTheLastBlockingScreenEvenIfItsHookFails) {
  const auto first = Open("Same", {.isClosetWorldRaycast = true});
  const auto second = Open("Same", {.isClosetWorldRaycast = true});
  EXPECT_EQ(UIMgr::Instance().GetDynamicUI("Same").Get(), first.Get());
  // The second screen still blocks the world, so closing one of the two is not enough.
  first->Close();
  EXPECT_FALSE(isWorldOn);

  // The failing hook costs one logged error, and the closing still completes. Taking that error
  // out of the log lets `TearDown` pass.
  second->onClose = {&g_calls, &Recorder::Fail};
  second->Close();
  EXPECT_TRUE(isWorldOn);
  EXPECT_FALSE(second);
  EXPECT_EQ(std::exchange(log.errors, {}).size(), 1u);
}

TEST_F(ScreenTest, BadDescriptionsOpenNothing) {
  EXPECT_FALSE(Open(""));
  EXPECT_THAT(std::exchange(log.errors, {}),
              ElementsAre("[UIMgr]Create DescribedUI T900_screens/com_page UI Name Is Null"));
  EXPECT_THROW(Open("NoLayer", {.layerType = UILayerType::None}), std::out_of_range);
  EXPECT_THROW(Open("NoComponent", {.assetName = "com_missing"}), std::runtime_error);
  // The screens that threw while opening must not stay registered.
  EXPECT_EQ(UIMgr::Instance().GetExistDynamicUICount(), 0);

  EXPECT_THROW(Open("Twice")->Open(), std::logic_error);
  EXPECT_EQ(UIMgr::Instance().GetExistDynamicUICount(), 1);
}

TEST_F(ScreenTest, GoingBackReopensAScreenThatClosedBeneathAnother) {
  UIMgr& screens = UIMgr::Instance();
  for (const MsgId id : {10, 11, 20, 21}) NoteMessage(UICtrlDispatcher::Instance(), id);
  const auto page = Open("Page", {.openMsg = 10, .closeMsg = 11});
  // It shares its component with `Page`, so it does not count as a step forward: there is nothing
  // to go back to yet, and `Page` is later the screen before `Above`.
  Open("SameComponent");
  screens.OpenBeforeNormalUI();
  EXPECT_EQ(g_calls.Take(), "");

  const auto above = Open("Above", {.assetName = "com_popup", .openMsg = 20, .closeMsg = 21});
  EXPECT_EQ(screens.GetBeforeBaseUI().Get(), page.Get());
  page->Close();
  RunFrames();
  EXPECT_FALSE(screens.GetBeforeBaseUI());
  // Going back sends the current screen's close message, 21, and then the earlier one's open
  // message, 10. The test merely notes these ids, so no screen moves. `Page` is now the current
  // one, and `CloseNowNormalUI` sends its 11.
  screens.OpenBeforeNormalUI();
  EXPECT_EQ(g_calls.Take(), "close:Page 21 10");

  above->Close();
  screens.CloseNowNormalUI();
  EXPECT_EQ(g_calls.Take(), "close:Above 11");
}

TEST_F(ScreenTest, TicksRunNewestFirstAndMayCloseOtherScreens) {
  const auto oldest = Open("Oldest", {.isTickUpdate = true});
  const auto middle = Open("Middle", {.isTickUpdate = true});
  const auto newest = Open("Newest", {.isTickUpdate = true});
  const auto still = Open("Still");
  still->onUpdate = {&g_calls, &Recorder::C};
  still->uiInfo.isTickUpdate = true;  // Too late: a screen asks for its tick when it opens.
  oldest->onUpdate = {&g_calls, &Recorder::A};
  middle->onUpdate = {&g_calls, &Recorder::B};
  // `Newest` ticks first and closes `Middle` before its turn, so B is not noted, while `Oldest`
  // still gets its tick.
  newest->onUpdate = {middle, &BaseUI::Close};
  RunFrames();
  EXPECT_EQ(g_calls.Take(), "close:Middle A");

  // Clearing the flag of a listed screen pauses its tick.
  oldest->uiInfo.isTickUpdate = false;
  RunFrames();
  EXPECT_EQ(g_calls.Take(), "");
  oldest->uiInfo.isTickUpdate = true;
  RunFrames();
  EXPECT_EQ(g_calls.Take(), "A");

  oldest->onUpdate = {&g_calls, &Recorder::Count};
  RunFrames(2);
  // After two frames to settle, a frame with ticking screens may not allocate at all.
  EXPECT_EQ(AllocationsDuring([] { RunFrames(5); }), 0u);
}

TEST_F(ScreenTest, AHiddenScreenTakesNoTaps) {
  const auto page = Open("Page");
  page->baseUI->GetChild("btn_open")->onClick.Set({&g_calls, &Recorder::A});
  NoteMessage(AppDispatcher::Instance(), AppMsg::UIEvent_UIHide);
  NoteMessage(AppDispatcher::Instance(), AppMsg::UIEvent_UIDisplay);
  page->Hide();
  // The tap falls between hiding and displaying, so no A stands between 2003 and 2002.
  Tap(kOnPageButton);
  page->Display();
  EXPECT_EQ(g_calls.Take(), "2003 2002");

  Tap(kOnPageButton);
  EXPECT_EQ(g_calls.Take(), "A");
  EXPECT_EQ(page->baseUI->FindDescendant("btn_inner").As<Gui::Button>()->downEffectValue, 0.95f);
}

TEST_F(ScreenTest, ALiftedElementKeepsItsSpotAndReturnsToItsFirstPlace) {
  UIMgr& screens = UIMgr::Instance();
  const auto page = Open("Page");
  const auto purse = page->baseUI->GetChild("box_purse").As<Gui::Component>();
  const auto coin = purse->GetChild("coin");

  screens.SetGObjectLayer(UILayerType::Top, {coin});
  // The coin lies at (10, 20) in a purse at (100, 200), so on a layer it keeps its spot as (110,
  // 220). This second lift must not replace the remembered home, or the reset would return the
  // coin to Top.
  screens.SetGObjectLayer(UILayerType::Animation, {coin});
  EXPECT_EQ(coin->Parent()->name, "Animation");
  EXPECT_EQ(coin->Position(), Vec2(110, 220));
  // The purse was not lifted, and naming it here does not disturb the coin's return.
  screens.ResetGObjectLayer({coin, purse});
  EXPECT_EQ(purse->GetChildIndex(coin), 1);
  EXPECT_EQ(coin->Position(), Vec2(10, 20));

  screens.SetGObjectLayer(UILayerType::Top, {coin});
  // The coin's home goes away while the coin is on another layer, so after the reset it must be
  // gone instead of left behind there.
  page->Close();
  screens.ResetGObjectLayer({coin});
  EXPECT_FALSE(coin);
}

TEST_F(ScreenTest, ASceneSwitchClosesTheScreensThatAskAndEmptiesTheDynamicCache) {
  SceneMgr& scenes = SceneMgr::Instance();
  NoteMessage(AppDispatcher::Instance(), AppMsg::UI_DisplayLoadingUI);
  Open("Old", {.isSwitchSceneCloseUI = true});
  const auto stays = Open("Stays");
  Open("New", {.isSwitchSceneCloseUI = true});
  ResMgr::Instance().AddDynamicCache("text", std::make_shared<const TextAsset>());

  scenes.SwitchScene(0);
  // An unknown index logs two errors, one for the failed search and one for the null scene it
  // yields.
  scenes.SwitchScene(7);
  EXPECT_THAT(std::exchange(log.errors, {}),
              ElementsAre("[SceneMgr]Set Scene Failed: Switch Repetitive Scene",
                          "[SceneMgr]No Have This Scene: 7", "[SceneMgr]Set Scene Failed: Scene Is Null"));

  scenes.SwitchScene(1, "!");
  RunSeconds(0.08);
  // 200 is the loading message. The screens that asked for it are closed after the new scene is
  // entered, newest first.
  EXPECT_EQ(g_calls.Take(), "leave0 200 enter1 close:New close:Old");
  RunSeconds(0.15);
  EXPECT_EQ(g_calls.Take(), "complete1!");
  EXPECT_TRUE(stays && scenes.IsInThisScene(1));
  EXPECT_FALSE(ResMgr::Instance().HasDynamicCache("text"));
}

TEST_F(ScreenTest, ARestartFromAClickTakesEveryScreenAndLeavesAWorkingUI) {
  std::vector<std::size_t> liveCounts;
  for (int round = 0; round < 2; ++round) {
    Open("Blocking", {.isClosetWorldRaycast = true});
    OpenPage();
    Tap(kOnPageButton);
    RunSeconds(kAnimation);
    const Handle<BaseUI> popup = Popup();
    // The restart runs inside the click handler of a button that it destroys itself.
    popup->baseUI->GetChild("btn_close")->onClick.Set([] { GameMgr::Instance().RestartGame(); });
    g_calls.Take();

    Tap(kOnCloseButton);
    RunSeconds(0.5);
    // Screens go newest first. The popup notes neither "shrunk" nor "destroy": the restart does
    // not wait for its closing animation.
    EXPECT_EQ(g_calls.Take(), "remove close close:Page close:Blocking enter0 complete0");
    EXPECT_FALSE(popup);
    EXPECT_EQ(Gui::Stage::Root()->ChildCount(), 8);
    EXPECT_EQ(Gui::Stage::Object()->Parent(), AppObjConst::UIGo);
    EXPECT_TRUE(Gui::Package::GetByName("A000_common"));
    EXPECT_FALSE(Gui::Package::GetByName("T900_screens"));
    liveCounts.push_back(Trackable::LiveCount());
  }
  // Equal counts after both rounds show that objects do not pile up from one restart to the next.
  EXPECT_EQ(liveCounts[0], liveCounts[1]);
}

}  // namespace
