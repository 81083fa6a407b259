/*
 * These tests set the display to a chosen size, start the camera manager on it, and check framing,
 * position conversion, raycaster messages, effects and backgrounds. The display has to be reset
 * before the manager's Init, which is why the camera tests begin with StartCameras. The managers
 * are singletons, so a test works on shared state, not on a camera of its own. Time passes just
 * when a test runs frames or seconds.
 */
#include "framework/core/dispatchers.h"
#include "framework/core/messages.h"
#include "framework/presentation/camera_mgr.h"
#include "framework/presentation/pointer/event_util.h"
#include "framework/presentation/screen_adaptive.h"
#include "framework/presentation/screen_const.h"
#include "platform/device/display.h"
#include "platform/render/drawing.h"
#include "platform/ui/stage.h"
#include "tests/support/frames.h"
#include "tests/support/pixels.h"

using namespace Keltrin;
using namespace Testing;

namespace {

CameraMgr& StartCameras(int width = 720, int height = 1280) {
  Display::Reset(width, height);
  CameraMgr::Instance().Init();
  Gui::Stage::SetDesignSize({720, 1280});
  return CameraMgr::Instance();
}

struct ScreenCase {
  int width, height;
  float orthographicSize, fieldOfView;
};

struct CameraOnScreen : testing::TestWithParam<ScreenCase> {};

TEST_P(CameraOnScreen, ShowsTheDesignsWidthAndConvertsPositions) {
  CameraMgr& cameras = StartCameras(GetParam().width, GetParam().height);
  // Half the design width of 720 is 360 pixels, which at 100 pixels a unit is 3.6 on each screen.
  // The height follows the screen's shape: 3.6 * 2340 / 1080 = 7.8.
  const Vec2 half = CameraMgr::GetCameraScreenHalfSize(cameras.mainCamera);
  EXPECT_FLOAT_EQ(half.x, 3.6f);
  EXPECT_FLOAT_EQ(half.y, GetParam().orthographicSize);
  // The perspective angle grows in step with the orthographic size: 60 * 7.8 / 6.4 = 73.125.
  EXPECT_FLOAT_EQ(cameras.CreateOtherCamera({0, 0, 0}, {0, 0, 0})->fieldOfView, GetParam().fieldOfView);

  const Vec3 world{101, 102, 0};
  // The main camera looks at (100, 100), so the point lies one unit right of and two above the
  // centre. UI positions count down from the top left: x = 360 + 100, y = 640 - 200 on the 1280
  // screen.
  const Vec2 ui{460, half.y * 100 - 200};
  EXPECT_LT(glm::distance(cameras.WorldPosToUIPos(world), ui), 0.01f);
  EXPECT_LT(glm::distance(cameras.UIPosToWorldPos(ui), world), 0.001f);

  for (const float side : {-1.f, 1.f}) {
    // Corners exactly on the edge count as inside, while 0.01 beyond the half width of 3.6 is
    // outside.
    EXPECT_TRUE(CameraMgr::IsPointInViewport(cameras.mainCamera, {100.f + half * side, 0}));
    EXPECT_FALSE(CameraMgr::IsPointInViewport(cameras.mainCamera, {100 + 3.61f * side, 100, 0}));
  }
  EXPECT_FALSE(CameraMgr::IsPointInViewport(cameras.fguiCamera, world));
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraOnScreen,
                         testing::Values(ScreenCase{720, 1280, 6.4f, 60}, ScreenCase{1080, 1920, 6.4f, 60},
                                         ScreenCase{1080, 2340, 7.8f, 73.125f}),
                         [](const auto& info) { return std::to_string(info.param.height); });

TEST(ScreenConst, AQuitForgetsTheScreensMeasures) {
  Display::Reset(720, 1280);
  ScreenConst::CurrResolution() = {612, 1088};
  EXPECT_EQ(ScreenConst::RawResolution(), Vec2(720, 1280));
  FrameLoop::Shutdown();
  FrameLoop::Reset();

  Display::Reset(1080, 2340);
  EXPECT_EQ(ScreenConst::RawResolution(), Vec2(1080, 2340));
  EXPECT_EQ(ScreenConst::CurrResolutionInfo(), "1080x2340");
}

TEST(CameraMgr, AnnouncesEveryRaycasterSwitch) {
  CameraMgr& cameras = StartCameras();
  std::vector<bool> heard;
  AppDispatcher::Instance().AddListener(AppMsg::WorldRaycast_EnableChange,
                                        [&](const Payload& state) { heard.push_back(state.As<bool>()); });
  // The repeated true must be announced as well, so listeners can't take a message as proof of a
  // change.
  for (const bool enabled : {true, true, false}) cameras.SetWorldRaycasterEnabled(enabled);
  EXPECT_THAT(heard, testing::ElementsAre(true, true, false));
  EXPECT_FALSE(EventUtil::Get2DRaycaster(*cameras.mainCamera)->IsEnabled());
}

TEST(CameraMgr, ShakeAndPanEndExactlyAndDisposeEndsThem) {
  CameraMgr& cameras = StartCameras(1080, 2340);
  cameras.mainCameraGo->SetLocalPosition({0, -5, 0});
  cameras.ShakeGamePlayCamera();
  cameras.PanningNearGamePlayCamera();
  RunSeconds(0.5);
  EXPECT_NE(cameras.mainCameraGo->LocalPosition(), Vec3(0, -5, 0));
  // This second call comes while the first shake runs. It must neither prolong the shake beyond
  // the next 0.6 s nor take the displaced position as the one to return to.
  cameras.ShakeGamePlayCamera();
  RunSeconds(0.6);
  EXPECT_FALSE(cameras.isInGamePlayShake);
  EXPECT_EQ(cameras.mainCameraGo->LocalPosition(), Vec3(0, -5, 0));
  // The pan starts from 7.8 on this screen and must land on 6.4 exactly, hence no tolerance.
  EXPECT_EQ(cameras.mainCamera->orthographicSize, 6.4f);

  cameras.ShakeGamePlayCamera();
  cameras.Dispose();
  RunSeconds(1.1);
  EXPECT_THAT(Camera::All(), testing::IsEmpty());
}

TEST(ScreenAdaptive, BackgroundsFillATallScreen) {
  CameraMgr& cameras = StartCameras(360, 780);
  cameras.mainCameraGo->AddComponent<Camera2DBGAdaptive>()->devWidth = 9;
  RunFrames();
  EXPECT_FLOAT_EQ(CameraMgr::GetCameraScreenHalfSize(cameras.mainCamera).x, 4.5f);

  const auto background = AddSprite(PlainSprite(kRed, 30, 20));
  background->Object().AddComponent<SpriteFullAdaptive>();
  // A proportional fit to the height of 19.5 would make this 3:2 sprite 29.25 wide. A width of 9
  // shows that each axis is stretched by itself.
  EXPECT_NEAR(background->Bounds().width, 9, 0.001f);
  const Bitmap screen = Drawing::Capture();
  EXPECT_EQ(screen.At(0, 0), kRed);
  EXPECT_EQ(screen.At(359, 779), kRed);
}

}  // namespace
