#include "platform/scene/scene.h"

#include <algorithm>
#include <array>
#include <cstdint>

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

/// A list for each per-frame hook, oldest first, of the running components that need it: those that override
/// it and are not idle, and those not yet started that override `OnStart`. A walk over it therefore passes by
/// nothing.
struct HookList {
  struct Member {
    std::uint64_t order;
    Component* component;
  };
  std::vector<Member> members;
  std::uint64_t changes = 0;  ///< Tells a walk that its place has moved.

  auto Place(std::uint64_t order) { return std::ranges::lower_bound(members, order, {}, &Member::order); }
};

enum ListIndex { kStarting, kFixedUpdate, kUpdate, kLateUpdate, kListCount };

}  // namespace

struct Scene::State {
  State() {
    FrameLoop::AddStep(Phase::Start, [] { RunHook(kStarting, nullptr); });
    FrameLoop::AddStep(Phase::FixedUpdate, [] { RunHook(kFixedUpdate, &Component::OnFixedUpdate); });
    FrameLoop::AddStep(Phase::Update, [] { RunHook(kUpdate, &Component::OnUpdate); });
    FrameLoop::AddStep(Phase::LateUpdate, [] { RunHook(kLateUpdate, &Component::OnLateUpdate); });
    FrameLoop::AddStep(Phase::Quit, [] { Announce([](Component& component) { component.OnQuit(); }); });
    FrameLoop::AddStep(Phase::Teardown, [] {
      while (!RootList().empty()) RootList().back()->Destroy();
    });
  }

  std::vector<std::unique_ptr<SceneObject>> roots;
  std::vector<Handle<Component>> components;  ///< Those that were created, oldest first, for the notices.
  std::uint64_t created = 0;
  std::array<HookList, kListCount> lists;
};

std::vector<std::unique_ptr<SceneObject>>& Scene::RootList() { return Immortal<State>().roots; }

void Scene::Enlist(Component& component) {
  State& state = Immortal<State>();
  component.m_order = ++state.created;
  // The gone are swept out only when the list would grow, which keeps it within twice the living.
  if (state.components.size() == state.components.capacity()) {
    std::erase_if(state.components, [](const Handle<Component>& member) { return !member; });
  }
  state.components.emplace_back(&component);
}

void Scene::Schedule(Component& component) {
  const bool starts = !component.m_isStarted && (component.m_hooks & Component::kStart);
  for (int index = 0; index < kListCount; ++index) {
    const auto bit = static_cast<std::uint8_t>(1 << index);
    const bool wanted = component.m_isRunning &&
                        (starts || (index != kStarting && !component.m_isIdle && (component.m_hooks & bit)));
    if (wanted == ((component.m_scheduled & bit) != 0)) continue;
    HookList& list = Immortal<State>().lists[index];
    const auto place = list.Place(component.m_order);
    wanted ? list.members.insert(place, {component.m_order, &component}) : list.members.erase(place);
    component.m_scheduled ^= bit;
    ++list.changes;
  }
}

/// Starts the running components that are new, and calls `hook`, if there is one, on each that has it. As
/// the components' own hooks change the list, a walk finds its place again by the age of the last one called.
/// Components created during the walk wait for the next.
void Scene::RunHook(int index, void (Component::*hook)()) {
  HookList& list = Immortal<State>().lists[index];
  const std::uint64_t newest = Immortal<State>().created;
  const auto bit = static_cast<std::uint8_t>(1 << index);
  std::uint64_t next = 0;
  std::uint64_t changes = list.changes;
  for (std::size_t i = 0;; ++i) {
    if (list.changes != changes) {
      changes = list.changes;
      i = static_cast<std::size_t>(list.Place(next) - list.members.begin());
    }
    if (i >= list.members.size() || list.members[i].order > newest) break;
    Component* component = list.members[i].component;
    next = list.members[i].order + 1;
    Guarded([&] {
      if (!component->m_isStarted) {
        component->m_isStarted = true;
        Schedule(*component);
        component->OnStart();
      }
      if (hook && component->m_isRunning && !component->m_isIdle && (component->m_hooks & bit))
        (component->*hook)();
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
