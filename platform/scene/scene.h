#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

namespace Platform {

/// The one scene: it owns the root objects and runs the hooks of their components, oldest component first.
class Scene {
 public:
  static std::vector<Handle<SceneObject>> Roots();

  /// The first active object with that name, searching each root's tree in turn; null if there is none.
  static Handle<SceneObject> Find(std::string_view name);

  /// The first `T` on an active object, or null.
  template <class T>
  static Handle<T> FindComponent() {
    for (const Handle<SceneObject>& root : Roots()) {
      if (!root->IsActive()) continue;
      if (const Handle<T> found = root->GetComponentInChildren<T>()) return found;
    }
    return {};
  }

  /// Loads the empty scene: destroys every root that is not marked `survivesSceneLoads`.
  static void LoadEmpty();

  // For the host. The quit notice is sent by `FrameLoop::Shutdown`.
  static void AnnounceFocus(bool hasFocus);
  static void AnnouncePause(bool isPaused);

 private:
  friend class Component;
  friend class SceneObject;
  struct State;

  static std::vector<std::unique_ptr<SceneObject>>& RootList();
  static void Enlist(Component& component);
  /// Puts a component on the lists of the hooks that it needs now, and takes it off the others.
  static void Schedule(Component& component);
  static void RunHook(int list, void (Component::*hook)());
  template <class F>
  static void Announce(F&& call);
};

}  // namespace Platform
