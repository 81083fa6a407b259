/*
 * Keeps a component's state, its hooks and its places on the scene's lists in step. `Refresh`
 * creates it once, then calls `OnEnable` or `OnDisable` when the wanted running state differs from
 * the present one. Closing blocks further refreshes before it runs the last hooks.
 */
#include "platform/scene/component.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace Platform {

Component::~Component() {
  // Closing stops a component, which takes it off the scene's lists; this is for one freed without closing.
  m_isRunning = false;
  if (m_scheduled) Scene::Schedule(*this);
}

void Component::ThrowNotOnObject() { throw std::logic_error("The component is not on a scene object"); }

void Component::SetEnabled(bool enabled) {
  m_isEnabled = enabled;
  if (m_object) Refresh();
}

void Component::SetIdle(bool idle) {
  if (std::exchange(m_isIdle, idle) != idle) Scene::Schedule(*this);
}

void Component::WatchShape(bool watch) {
  if (std::exchange(m_watchesShape, watch) == watch) return;
  std::vector<Component*>& watchers = Object().m_shapeWatchers;
  if (watch) {
    watchers.push_back(this);
  } else {
    std::erase(watchers, this);
  }
}

void Component::AnnounceReshaped() const {
  if (m_object) m_object->AnnounceReshaped();
}

void Component::Destroy() {
  if (m_isClosing || !m_object) return;
  RunClosingHooks();
  m_object->Remove(*this);
}

void Component::Refresh() {
  if (m_isClosing) return;
  if (!m_isCreated && m_object->IsActiveInHierarchy()) {
    // Set before the hook runs, so that a `SetEnabled` inside `OnCreate` comes back here without
    // creating twice.
    m_isCreated = true;
    Scene::Enlist(*this);
    Guarded([this] { OnCreate(); });
    if (m_isClosing) return;
  }
  // Worked out after `OnCreate`, which may have disabled the component; `OnEnable` is then
  // skipped.
  const bool shouldRun = m_isEnabled && m_object->IsActiveInHierarchy();
  if (shouldRun == m_isRunning) return;
  m_isRunning = shouldRun;
  Scene::Schedule(*this);
  // A component that is merely disabled keeps its routines; here they end only with an inactive
  // object.
  if (!m_object->IsActiveInHierarchy()) StopAllRoutines();
  Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::RunClosingHooks() {
  if (std::exchange(m_isClosing, true)) return;
  if (std::exchange(m_isRunning, false)) {
    Scene::Schedule(*this);
    Guarded([this] { OnDisable(); });
  }
  WatchShape(false);
  if (m_isCreated) Guarded([this] { OnDestroy(); });
}

}  // namespace Platform
