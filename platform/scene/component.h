#pragma once

#include <concepts>
#include <cstdint>

#include "platform/core/handle.h"
#include "platform/scene/routine.h"

namespace Platform {

class SceneObject;

/// A piece of behaviour on a scene object, which owns it. Add one with `SceneObject::AddComponent`, and
/// override the hooks that it needs. An exception from a hook is logged and the frame goes on.
class Component : public Trackable {
 public:
  ~Component() override;

  /// The object that carries this component. Not yet available in the constructor.
  SceneObject& Object() const {
    if (!m_object) ThrowNotOnObject();
    return *m_object;
  }

  bool IsEnabled() const { return m_isEnabled; }
  void SetEnabled(bool enabled);
  /// Enabled, and on an object that is active in the hierarchy: only then do the per-frame hooks run.
  bool IsRunning() const { return m_isRunning; }

  /// Takes the component off its object and runs its closing hooks at once. Harmless when repeated.
  void Destroy();

  /// The routine ends when the component is destroyed or its object is deactivated.
  RoutineId StartRoutine(Routine routine) { return Platform::StartRoutine(*this, std::move(routine)); }
  void StopAllRoutines() { StopRoutinesOf(*this); }

  /// Adds a component with the same settings to `copy`, an object being cloned from this one's. Components
  /// that do not override it are left out of clones.
  virtual void CloneOnto([[maybe_unused]] SceneObject& copy) const {}

 protected:
  /// While idle, a running component keeps its notices, but the scene calls none of its per-frame hooks and
  /// passes it by at no cost; `OnStart` still runs when due. For one that waits for a notice to wake it.
  void SetIdle(bool idle);

  /// While set, `OnReshaped` tells of changes to the object's world placement and to what is on it. For a
  /// component that keeps something worked out from them, so that it need not ask again each frame. What it
  /// kept before it began to watch is stale: no notice comes for a placement that was stale already. Closing
  /// ends it.
  void WatchShape(bool watch);
  /// Tells the components of the object that watch its shape. For a renderer whose `LocalBounds` changed;
  /// nothing happens before the component is on an object.
  void AnnounceReshaped() const;

  /// Once, as soon as the object is active in the hierarchy; usually inside `AddComponent`.
  virtual void OnCreate() {}
  /// Whenever `IsRunning` changes.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, before the first per-frame hook.
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  /// Only if `OnCreate` ran. Handles to the component and its object still hold during the call.
  virtual void OnDestroy() {}

  virtual void OnFocusChanged([[maybe_unused]] bool hasFocus) {}
  virtual void OnPauseChanged([[maybe_unused]] bool isPaused) {}
  virtual void OnQuit() {}

  /// A renderer on the same object came into, or left, the view of every camera.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  /// A collider on the same object began to touch one on `other`.
  virtual void OnTriggerEnter([[maybe_unused]] SceneObject& other) {}
  /// In each later fixed step in which they still touch.
  virtual void OnTriggerStay([[maybe_unused]] SceneObject& other) {}
  /// While watching: the world placement of the object may have changed, at least once after each time it was
  /// read; or a component was added to it or taken off; or a renderer on it announced new bounds. It must not
  /// change the scene.
  virtual void OnReshaped() {}

 private:
  friend class SceneObject;
  friend class Scene;

  /// The per-frame hooks, as bits of `m_hooks`.
  enum Hook : std::uint8_t { kStart = 1, kFixedUpdate = 2, kUpdate = 4, kLateUpdate = 8, kAllHooks = 15 };

  /// The per-frame hooks that `T` overrides, so that the scene passes by the others. A class that does not
  /// override one inherits the empty one of `Component`, whose pointer has `Component` for its class; an
  /// override that cannot be named from here counts as one.
  template <class T>
  static constexpr std::uint8_t HooksOf() {
    std::uint8_t hooks = 0;
    if constexpr (!requires { requires std::same_as<decltype(&T::OnStart), void (Component::*)()>; })
      hooks |= kStart;
    if constexpr (!requires { requires std::same_as<decltype(&T::OnFixedUpdate), void (Component::*)()>; })
      hooks |= kFixedUpdate;
    if constexpr (!requires { requires std::same_as<decltype(&T::OnUpdate), void (Component::*)()>; })
      hooks |= kUpdate;
    if constexpr (!requires { requires std::same_as<decltype(&T::OnLateUpdate), void (Component::*)()>; })
      hooks |= kLateUpdate;
    return hooks;
  }

  [[noreturn]] static void ThrowNotOnObject();
  /// Brings the hooks in line with the enabled and active flags.
  void Refresh();
  void RunClosingHooks();

  SceneObject* m_object = nullptr;
  std::uint64_t m_order = 0;         ///< Of creation: the scene runs hooks oldest first.
  std::uint8_t m_hooks = kAllHooks;  ///< Those worth calling.
  std::uint8_t m_scheduled = 0;      ///< The scene's lists that hold it, as bits of `m_hooks`.
  bool m_isEnabled = true;
  bool m_isCreated = false;
  bool m_isRunning = false;
  bool m_isStarted = false;
  bool m_isClosing = false;
  bool m_isIdle = false;
  bool m_watchesShape = false;
};

}  // namespace Platform
