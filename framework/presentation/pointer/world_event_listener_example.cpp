/*
 * Gives each target a click listener that logs clicks and hovering and a drag listener that moves
 * it, once a 2D raycaster has been requested for the camera.
 */
#include "framework/presentation/pointer/world_event_listener_example.h"

#include "framework/presentation/pointer/pointer_relays.h"
#include "platform/core/log.h"

namespace Keltrin {

void WorldEventListenerExample::OnCreate() {
  EventUtil::Get2DRaycaster(*camera);
  for (const Handle<SceneObject>& target : targetObjs) {
    const Handle<ClickListener> click = ClickListener::GetForm2D(target, true);
    click->onClick = [target] { Log::Info("点击物体 " + target->name); };
    click->onPointerEnter = [target] { Log::Info("进入物体 " + target->name); };
    click->onPointerExit = [target] { Log::Info("离开物体 " + target->name); };

    const Handle<DragListener> drag = DragListener::GetForm2D(target, true);
    drag->onBeginDrag = [target] { ClickPenetrater::Add(target); };
    drag->onDrag = [target, camera = camera](const PointerData& data) {
      // The delta is added in screen space with a third component of 0, so the projected depth
      // goes back into the world conversion unchanged.
      target->SetPosition(
          camera->ScreenToWorldPoint(camera->WorldToScreenPoint(target->Position()) + Vec3(data.delta, 0)));
    };
  }
}

}  // namespace Keltrin
