#include "platform/scene/scene.h"

#include "platform/core/frame_loop.h"
#include "platform/core/immortal.h"
#include "platform/core/log.h"

namespace Platform {
namespace {

Handle<SceneObject> FindActive(const std::vector<Handle<SceneObject>>& objects, std::string_view name) {
  for (const Handle<SceneObject>& object : objects) {
    if (!object->IsActive()) continue;
    if (object->name == name) return object;
    if (const Handle<SceneObject> below = FindActive(object->Children(), name)) return below;
  }
  return {};
}

}  // namespace

struct Scene::State {
  State() {
    FrameLoop::AddStep(Phase::Start, [] {
      std::erase_if(Immortal<State>().components,
                    [](const Handle<Component>& component) { return !component; });
      RunHook(nullptr);
    });
    FrameLoop::AddStep(Phase::FixedUpdate, [] { RunHook(&Component::OnFixedUpdate); });
    FrameLoop::AddStep(Phase::Update, [] { RunHook(&Component::OnUpdate); });
    FrameLoop::AddStep(Phase::LateUpdate, [] { RunHook(&Component::OnLateUpdate); });
    FrameLoop::AddStep(Phase::Quit, [] { Announce([](Component& component) { component.OnQuit(); }); });
    FrameLoop::AddStep(Phase::Teardown, [] {
      while (!RootList().empty()) RootList().back()->Destroy();
    });
  }

  std::vector<std::unique_ptr<SceneObject>> roots;
  std::vector<Handle<Component>> components;  ///< Those that were created, oldest first.
};

std::vector<std::unique_ptr<SceneObject>>& Scene::RootList() { return Immortal<State>().roots; }

void Scene::Enlist(Component& component) { Immortal<State>().components.emplace_back(&component); }

/// Starts the running components that are new, and calls `hook`, if there is one, on each.
void Scene::RunHook(void (Component::*hook)()) {
  const auto& components = Immortal<State>().components;
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    Component* component = components[i].Get();
    if (!component || !component->m_isRunning) continue;
    Guarded([&] {
      if (!component->m_isStarted) {
        component->m_isStarted = true;
        component->OnStart();
      }
      if (hook && component->m_isRunning) (component->*hook)();
    });
  }
}

template <class F>
void Scene::Announce(F&& call) {
  const auto& components = Immortal<State>().components;
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    Component* component = components[i].Get();
    if (component && component->Object().IsActiveInHierarchy()) Guarded([&] { call(*component); });
  }
}

void Scene::AnnounceFocus(bool hasFocus) {
  Announce([&](Component& component) { component.OnFocusChanged(hasFocus); });
}

void Scene::AnnouncePause(bool isPaused) {
  Announce([&](Component& component) { component.OnPauseChanged(isPaused); });
}

std::vector<Handle<SceneObject>> Scene::Roots() {
  std::vector<Handle<SceneObject>> roots;
  for (const auto& root : RootList()) roots.emplace_back(root.get());
  return roots;
}

Handle<SceneObject> Scene::Find(std::string_view name) { return FindActive(Roots(), name); }

void Scene::LoadEmpty() {
  for (const Handle<SceneObject>& root : Roots()) {
    if (root && !root->survivesSceneLoads) root->Destroy();
  }
}

}  // namespace Platform
