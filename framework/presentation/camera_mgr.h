#pragma once

#include "framework/core/base_mgr.h"
#include "framework/presentation/camera_const.h"

namespace Platform {
class Raycaster2D;
}  // namespace Platform

namespace Keltrin {

/// Owns the cameras under "[Camera]", converts between world, screen and UI positions, and switches pointer
/// input to the world. Screen positions are pixels from the bottom left; UI positions are design pixels
/// from the top left.
class CameraMgr : public BaseMgr<CameraMgr> {
 public:
  void Init() override;
  void Dispose() override;

  /// Optional cameras; neither is made at start.
  void CreateUICamera();
  Handle<Camera> CreateOtherCamera(Vec3 position, Vec3 rotation);

  Vec2 WorldPosToUIPos(Vec3 worldPos) const;
  Vec3 UIPosToWorldPos(Vec2 uiPos) const;
  Vec3 ScreenPosToWorldPos(Vec3 screenPos) const;
  Vec2 ScreenPosToWorldPosV2(Vec3 screenPos) const { return Vec2(ScreenPosToWorldPos(screenPos)); }
  /// Throws before `CreateUICamera`.
  Vec3 UIPosToViewportPoint(Vec3 pos) const { return uiCamera->WorldToViewportPoint(pos); }

  /// Half the width and height of an orthographic camera's view, in world units.
  static Vec2 GetCameraScreenHalfSize(const Handle<Camera>& camera);
  /// The edges count as inside.
  static bool IsPointInViewport(const Handle<Camera>& camera, Vec3 pos);

  /// Sends `WorldRaycast_EnableChange` on every call, changed or not.
  void SetWorldRaycasterEnabled(bool enabled);

  /// Dropped while a shake runs.
  void ShakeGamePlayCamera();
  /// Both return to the design's size without its adaptation to the screen: the first at once.
  void PanningFarGamePlayCamera();
  void PanningNearGamePlayCamera();

  Handle<SceneObject> mainCameraGo;
  Handle<Camera> mainCamera;
  Handle<SceneObject> fguiCameraGo;
  Handle<Camera> fguiCamera;  ///< Stands at the UI stage, which paints itself over all cameras.
  Handle<SceneObject> uiCameraGo;
  Handle<Camera> uiCamera;
  Handle<SceneObject> otherCameraGo;
  Handle<Camera> otherCamera;
  bool isEnabledWorldRaycast = false;
  Handle<Raycaster2D> physics2DRaycaster;
  bool isInGamePlayShake = false;

 private:
  void CreateMainCamera();
  void CreateFguiCamera();
};

}  // namespace Keltrin
