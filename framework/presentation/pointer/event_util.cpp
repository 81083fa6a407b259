/*
 * Passes pointer events on to objects under the pointer, switches a camera's ray casters, and
 * answers what the first touch hits. Both `Penetrate...` methods share one helper and differ in
 * the field of the new event that names the object. The questions build on each other:
 * `IsPointerOnEventObj` asks `HasRaycastResult`, which asks `GetTopRaycastResult`, so each call
 * casts anew.
 */
#include "framework/presentation/pointer/event_util.h"

#include "platform/render/camera.h"
#include "platform/ui/stage.h"

namespace Keltrin {
namespace {

// Casts again at the event's position and sends `notice` to what it hits, nearest first. `role`
// picks the field that names the receiver: `pressObject` for clicks, `dragObject` for drags.
void Penetrate(const PointerData& data, PointerNotice notice, bool isOnce,
               Handle<SceneObject> PointerData::*role) {
  // An object beneath may pass events on as well; it must not hand them back up.
  static bool isPassing = false;
  // `exchange` sets the flag and returns its old value. If A passes a click to B and B tries to
  // pass it on as well, the inner call finds true and returns, so the two cannot send it back and
  // forth without end.
  if (std::exchange(isPassing, true)) return;
  for (const Handle<SceneObject>& hit : EventSystem::RaycastAll(data.position)) {
    // The object that received the original event is among the hits and must not get it a second
    // time.
    if (hit == data.hitObject) continue;
    PointerData passed;
    // The new event names the hit as its own pressed or dragged object; nothing else, such as the
    // position or the click count, is carried over from `data`.
    passed.rawPressObject = passed.*role = hit;
    EventSystem::Send(hit, notice, passed);
    // Stops after the first other object, whether or not it had a use for the notice.
    if (isOnce) break;
  }
  isPassing = false;
}

}  // namespace

Handle<Raycaster2D> EventUtil::Get2DRaycaster(Camera& camera) {
  return camera.Object().GetOrAddComponent<Raycaster2D>();
}
Handle<Raycaster3D> EventUtil::Get3DRaycaster(Camera& camera) {
  return camera.Object().GetOrAddComponent<Raycaster3D>();
}
Handle<GraphicRaycaster> EventUtil::GetUIRaycaster(Camera& camera) {
  return camera.Object().GetOrAddComponent<GraphicRaycaster>();
}

// Goes through the getter, so even switching a missing ray caster off adds it first.
void EventUtil::Set2DRaycasterEnabled(Camera& camera, bool enabled) {
  Get2DRaycaster(camera)->SetEnabled(enabled);
}
void EventUtil::Set3DRaycasterEnabled(Camera& camera, bool enabled) {
  Get3DRaycaster(camera)->SetEnabled(enabled);
}
void EventUtil::SetUIRaycasterEnabled(Camera& camera, bool enabled) {
  GetUIRaycaster(camera)->SetEnabled(enabled);
}

void EventUtil::ExecuteClickEvent(Handle<SceneObject> go) { EventSystem::Send(go, PointerNotice::Click, {}); }

void EventUtil::PenetrateExecuteClick(const PointerData& data, PointerNotice function, bool isPenetrateOnce) {
  Penetrate(data, function, isPenetrateOnce, &PointerData::pressObject);
}

void EventUtil::PenetrateExecuteDrag(const PointerData& data, PointerNotice function, bool isPenetrateOnce) {
  Penetrate(data, function, isPenetrateOnce, &PointerData::dragObject);
}

std::vector<Handle<SceneObject>> EventUtil::GetPosRaycastResults(Vec2 screenPosition) {
  return EventSystem::RaycastAll(screenPosition);
}

Handle<SceneObject> EventUtil::GetTopRaycastResult() {
  const std::optional<Touch> touch = Input::FirstTouch();
  if (!touch) return {};
  const auto hits = GetPosRaycastResults(touch->position);
  return hits.empty() ? nullptr : hits.front();
}

bool EventUtil::HasRaycastResult() { return static_cast<bool>(GetTopRaycastResult()); }
bool EventUtil::IsPointerOnEventObj() {
  // The touch must also belong to the world: an object that lies under a touch owned by another
  // layer does not count.
  return Input::TouchOwner() == InputLayer::World && HasRaycastResult();
}

bool FguiHelper::IsPointerOnUI() { return Gui::Stage::IsTouchOnUI(); }

}  // namespace Keltrin
