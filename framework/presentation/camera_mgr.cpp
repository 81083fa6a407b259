/*
 * Builds the cameras below one root object and answers position queries through the main camera.
 * World positions become UI positions by way of screen pixels, with the vertical axis flipped in
 * between, and the way back takes the same steps in reverse. `Init` has to come first, because the
 * conversions, the shake and the panning use `mainCamera` without a check.
 */
#include "framework/presentation/camera_mgr.h"

#include "framework/core/dispatchers.h"
#include "framework/core/keep_alive_util.h"
#include "framework/core/messages.h"
#include "framework/presentation/pointer/event_util.h"
#include "framework/presentation/screen_adaptive.h"
#include "framework/presentation/screen_const.h"
#include "platform/device/display.h"
#include "platform/tween/object_tweens.h"
#include "platform/ui/stage.h"

namespace Keltrin {
namespace {

/// How far a camera sees, in front of itself and behind.
constexpr float kClipDistance = 30;
constexpr float kShakeSeconds = 1;
constexpr float kShakeStrength = 0.2f;
constexpr int kShakeVibrato = 100;
constexpr float kShakeRandomness = 90;
constexpr float kPanSeconds = 0.8f;

/// A camera's object, at the origin of a holder of its own below "[Camera]".
Handle<SceneObject> CreateCameraObject(std::string name, std::string holderName, Vec3 position) {
  // The holder takes the world position and the camera stays at its local origin, so a shake can
  // move the camera locally without touching where it was placed.
  const auto holder = SceneObject::Create(std::move(holderName), AppObjConst::CameraGo);
  holder->SetPosition(position);
  return SceneObject::Create(std::move(name), holder);
}

Handle<Camera> CreateCamera(SceneObject& cameraGo, std::uint32_t cullingMask) {
  const auto camera = cameraGo.AddComponent<Camera>();
  camera->clear = CameraClear::DepthOnly;
  camera->cullingMask = cullingMask;
  // The near plane is negative so that an orthographic camera also sees what lies behind it: the
  // main camera, at z 0, covers 30 units to either side.
  camera->nearClip = -kClipDistance;
  camera->farClip = kClipDistance;
  camera->depth = CameraConst::MainDepth;
  return camera;
}

void AdaptToScreen(SceneObject& cameraGo, bool isOrthographic) {
  const auto adaptive = cameraGo.AddComponent<CameraAdaptive>();
  adaptive->isOrthographic = isOrthographic;
  adaptive->orthographicSize = ScreenConst::OrthographicSize_1280H;
  adaptive->DoAdaptive();
}

/// Cameras count screen pixels from the bottom, the UI stage from the top.
Vec2 FlipY(Vec2 point) { return {point.x, Display::Size().y - point.y}; }

}  // namespace

void CameraMgr::Init() {
  BaseMgr::Init();
  // The root must exist before the first camera, since `CreateCameraObject` hangs each holder
  // below it.
  AppObjConst::CameraGo = KeepAliveUtil::CreateRoot(AppObjConst::CameraGoName);
  CreateMainCamera();
  CreateFguiCamera();
}

void CameraMgr::Dispose() {
  BaseMgr::Dispose();
  // The cameras go with their root. `mainCamera` then tests as null, which
  // `SetWorldRaycasterEnabled` relies on.
  if (AppObjConst::CameraGo) AppObjConst::CameraGo->Destroy();
}

void CameraMgr::CreateMainCamera() {
  mainCameraGo = CreateCameraObject("MainCamera", "MainCameraPos", CameraConst::MainCameraPos);
  mainCameraGo->tag = Camera::kMainTag;
  mainCamera = CreateCamera(*mainCameraGo, Layers::MaskOf(LayerMaskConst::Default));
  mainCamera->clear = CameraClear::SolidColor;
  physics2DRaycaster = EventUtil::Get2DRaycaster(*mainCamera);
  AdaptToScreen(*mainCameraGo, true);
}

void CameraMgr::CreateFguiCamera() {
  fguiCameraGo = CreateCameraObject("Stage Camera", "UICameraPos", CameraConst::UICameraPos);
  // An empty mask means that this camera draws no layer.
  fguiCamera = CreateCamera(*fguiCameraGo, 0);
  fguiCamera->depth = CameraConst::UICameraDepth;
}

void CameraMgr::CreateUICamera() {
  uiCameraGo = CreateCameraObject("UICamera", "UICameraPos", CameraConst::UICameraPos);
  uiCamera = CreateCamera(*uiCameraGo, Layers::MaskOf(LayerMaskConst::UI));
  uiCamera->depth = CameraConst::UICameraDepth;
  AdaptToScreen(*uiCameraGo, true);
}

Handle<Camera> CameraMgr::CreateOtherCamera(Vec3 position, Vec3 rotation) {
  otherCameraGo = CreateCameraObject("OtherCamera", "OtherCameraPos", position);
  // The rotation goes to the holder as well, which leaves the camera's own local rotation alone.
  otherCameraGo->Parent()->SetLocalEuler(rotation);
  otherCamera = CreateCamera(*otherCameraGo, Layers::MaskOf(LayerMaskConst::Default));
  AdaptToScreen(*otherCameraGo, false);
  return otherCamera;
}

Vec2 CameraMgr::WorldPosToUIPos(Vec3 worldPos) const {
  // With a display 720 pixels high, a point 700 from the bottom becomes 20 from the top before the
  // stage converts it. The flip is its own inverse, so `UIPosToWorldPos` uses the same function.
  return Gui::Stage::Root()->ScreenToLocal(FlipY(Vec2(mainCamera->WorldToScreenPoint(worldPos))));
}

Vec3 CameraMgr::UIPosToWorldPos(Vec2 uiPos) const {
  return ScreenPosToWorldPos({FlipY(Gui::Stage::Root()->LocalToScreen(uiPos)), 0});
}

Vec3 CameraMgr::ScreenPosToWorldPos(Vec3 screenPos) const {
  return mainCamera->ScreenToWorldPoint(screenPos);
}

Vec2 CameraMgr::GetCameraScreenHalfSize(const Handle<Camera>& camera) {
  // The orthographic size is already half the height: size 6 at an aspect of 0.5 gives {3, 6}.
  return {camera->orthographicSize * camera->Aspect(), camera->orthographicSize};
}

bool CameraMgr::IsPointInViewport(const Handle<Camera>& camera, Vec3 pos) {
  // A point on the edge comes back a rounding error to either side of it.
  constexpr float kTolerance = 1e-5f;
  // The viewport runs from 0 to 1 on both axes, so a point is inside when it lies within 0.5 of
  // the centre on each. For example, (0.2, 1.1) is 0.3 and 0.6 away, so it is outside. Depth is
  // dropped and plays no part.
  const Vec2 fromCenter = glm::abs(Vec2(camera->WorldToViewportPoint(pos)) - 0.5f);
  return fromCenter.x <= 0.5f + kTolerance && fromCenter.y <= 0.5f + kTolerance;
}

void CameraMgr::SetWorldRaycasterEnabled(bool enabled) {
  isEnabledWorldRaycast = enabled;
  // A restart destroys the cameras before it closes the screens that block the world.
  if (mainCamera) {
    physics2DRaycaster = EventUtil::Get2DRaycaster(*mainCamera);
    physics2DRaycaster->SetEnabled(enabled);
  }
  // Listeners are told even when there is no camera left to switch.
  AppDispatcher::Instance().Dispatch(AppMsg::WorldRaycast_EnableChange, enabled);
}

void CameraMgr::ShakeGamePlayCamera() {
  // A second shake would record a displaced position as its rest, and the camera would stay off
  // its place afterwards.
  if (isInGamePlayShake) return;
  const Vec3 rest = mainCameraGo->LocalPosition();
  isInGamePlayShake = true;
  Tweens::ShakePosition(mainCameraGo, kShakeSeconds, {kShakeStrength, kShakeStrength, 0}, kShakeVibrato,
                        kShakeRandomness)
      .OnComplete({this, [this, rest] {
                     isInGamePlayShake = false;
                     mainCameraGo->SetLocalPosition(rest);
                   }});
}

void CameraMgr::PanningFarGamePlayCamera() {
  mainCamera->orthographicSize = ScreenConst::OrthographicSize_1280H;
}

void CameraMgr::PanningNearGamePlayCamera() {
  // The zoom starts from the current size, so it shows no movement if the camera already has the
  // design's size.
  Tweens::Value(mainCamera.Get(), mainCamera->orthographicSize, ScreenConst::OrthographicSize_1280H,
                kPanSeconds, [camera = mainCamera](float size) { camera->orthographicSize = size; })
      .SetEase(Ease::InSine);
}

}  // namespace Keltrin
