#pragma once

#include "framework/prelude.h"
#include "platform/input/event_system.h"

namespace Platform {
class Camera;
}

namespace Keltrin {

/// The switches of pointer input to world objects, and questions about what lies under the pointer.
struct EventUtil {
  /// The ray caster on the camera's object, added when it is missing.
  static Handle<Raycaster2D> Get2DRaycaster(Camera& camera);
  static Handle<Raycaster3D> Get3DRaycaster(Camera& camera);
  static Handle<GraphicRaycaster> GetUIRaycaster(Camera& camera);
  static void Set2DRaycasterEnabled(Camera& camera, bool enabled);
  static void Set3DRaycasterEnabled(Camera& camera, bool enabled);
  static void SetUIRaycasterEnabled(Camera& camera, bool enabled);

  static void ExecuteClickEvent(Handle<SceneObject> go);
  /// Gives a fresh event to the objects beneath the one that received `data`, or to the first of them only.
  static void PenetrateExecuteClick(const PointerData& data, PointerNotice function, bool isPenetrateOnce);
  static void PenetrateExecuteDrag(const PointerData& data, PointerNotice function, bool isPenetrateOnce);

  /// Nearest first.
  static std::vector<Handle<SceneObject>> GetPosRaycastResults(Vec2 screenPosition);

  // These three ask about the first touch; without one, nothing is hit.
  static bool HasRaycastResult();
  static Handle<SceneObject> GetTopRaycastResult();
  static bool IsPointerOnEventObj();
};

struct FguiHelper {
  /// Whether the current touch is on a screen's content.
  static bool IsPointerOnUI();
};

}  // namespace Keltrin
