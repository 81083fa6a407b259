#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Platform {

/// A node of the scene: a name, a transform, children and components. Its parent owns it, or the scene if it
/// has none. World space has x to the right and y up, and cameras look along +z.
class SceneObject final : public Trackable {
  struct Private {};

 public:
  /// A new active object at its parent's origin, or a root.
  static Handle<SceneObject> Create(std::string name, Handle<SceneObject> parent = {});
  /// The root of a template: a tree outside the scene that is never active, and only there to be cloned.
  static Owned<SceneObject> CreatePrototype(std::string name);
  SceneObject(Private, std::string name) : name(std::move(name)) {}
  ~SceneObject() override;

  /// Copies this object, its children and their clonable components into the scene, keeping the local
  /// placement. No hook of the copy runs until all of it stands.
  Handle<SceneObject> Clone(Handle<SceneObject> parent = {}) const;

  /// Runs the closing hooks of the whole subtree and makes every handle to it null. Harmless when repeated.
  void Destroy();
  void DestroyAfter(double gameSeconds);

  std::string name;
  std::string tag;
  int layer = 0;                    ///< 0 to 31; cameras choose what they see by layer.
  bool survivesSceneLoads = false;  ///< Read on roots only.

  bool IsActive() const { return m_isActive; }
  bool IsActiveInHierarchy() const { return m_isActiveInHierarchy; }
  void SetActive(bool active);

  // Hierarchy

  Handle<SceneObject> Parent() const { return m_parent; }
  Handle<SceneObject> Root();
  /// Makes this the last child of `parent`, or a root. Throws if that would make a loop.
  void SetParent(Handle<SceneObject> parent, bool keepWorldPlacement = true);
  /// Moves to that place among the siblings; an index beyond either end means that end.
  void SetSiblingIndex(int index);
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  /// Throws when there is no such child.
  Handle<SceneObject> Child(int index) const;
  /// A copy of the list, so that the caller may change the hierarchy while walking it.
  std::vector<Handle<SceneObject>> Children() const;
  /// The descendant at a path of names such as "boat/Fisherman", active or not; null if there is none.
  Handle<SceneObject> Find(std::string_view path) const;

  // Placement relative to the parent. Angles are in degrees.

  Vec3 LocalPosition() const { return m_position; }
  Quat LocalRotation() const { return m_rotation; }
  Vec3 LocalEuler() const { return EulerFromRotation(m_rotation); }
  Vec3 LocalScale() const { return m_scale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(RotationFromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);

  // Placement in the world.

  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  Quat Rotation() const;
  Vec3 Euler() const { return EulerFromRotation(Rotation()); }
  /// The product of the scales up to the root.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(RotationFromEuler(degrees)); }
  const Mat4& LocalToWorld() const {
    if (m_hasMoved) Place();
    return m_localToWorld;
  }
  Vec3 ToWorld(Vec3 localPoint) const { return Vec3(LocalToWorld() * Vec4(localPoint, 1)); }
  Vec3 ToLocal(Vec3 worldPoint) const;

  // Components

  template <std::derived_from<Component> T, class... Args>
  Handle<T> AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->m_hooks = Component::HooksOf<T>();
    const Handle<T> handle = component.get();
    Attach(std::move(component));
    return handle;
  }

  /// The first component that is a `T`, or null.
  template <class T>
  Handle<T> GetComponent() const {
    for (const auto& component : m_components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }

  template <class T>
  Handle<T> GetOrAddComponent() {
    const Handle<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }

  /// Every `T` on this object and below it, parents first.
  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Handle<T>> found;
    ForEachComponent(includeInactive, [&](Component& component) {
      if (T* match = dynamic_cast<T*>(&component)) found.push_back(match);
    });
    return found;
  }

  template <class T>
  Handle<T> GetComponentInChildren(bool includeInactive = false) const {
    const auto found = GetComponentsInChildren<T>(includeInactive);
    return found.empty() ? Handle<T>() : found.front();
  }

  /// The nearest `T` on this object or above it.
  template <class T>
  Handle<T> GetComponentInParents() const {
    const Handle<T> found = GetComponent<T>();
    return found || !m_parent ? found : m_parent->GetComponentInParents<T>();
  }

  /// Visits the components of this object and its descendants without allocating. `visit` must not add or
  /// destroy any.
  template <class F>
  void ForEachComponent(bool includeInactive, F&& visit) const {
    for (const auto& component : m_components) visit(*component);
    for (const auto& child : m_children) {
      if (includeInactive || child->m_isActive) child->ForEachComponent(includeInactive, visit);
    }
  }

  // For the renderer and the colliders: each reaches every component of this object.

  void AnnounceVisibility(bool isVisible);
  void AnnounceTrigger(SceneObject& other, bool isNew);

 private:
  friend class Component;
  using List = std::vector<std::unique_ptr<SceneObject>>;

  static SceneObject& Insert(std::unique_ptr<SceneObject> object, SceneObject* parent);
  /// Takes this object from its owner; null if it has none that can let go.
  std::unique_ptr<SceneObject> Extract();
  SceneObject& CopyUnder(SceneObject* parent, bool active) const;

  void Attach(std::unique_ptr<Component> component);
  void Remove(Component& component);
  template <class F>
  void ForOwnComponents(F&& call);

  void RefreshActivity();
  void SpreadActivity();
  void RefreshComponents();
  void MarkMoved();
  /// Calls `OnReshaped` of the components that watch this object's shape.
  void AnnounceReshaped() {
    if (!m_shapeWatchers.empty()) TellShapeWatchers();
  }
  void TellShapeWatchers();
  /// Works out `m_localToWorld` again.
  void Place() const;
  void RunClosingHooks();
  void ExpireSubtree();

  SceneObject* m_parent = nullptr;
  List m_children;
  std::vector<std::unique_ptr<Component>> m_components;

  Vec3 m_position{0, 0, 0};
  Quat m_rotation = kNoRotation;
  Vec3 m_scale{1, 1, 1};
  mutable Mat4 m_localToWorld{1};
  mutable bool m_hasMoved = true;  ///< `m_localToWorld` is stale; then so is every descendant's.
  /// The rotation or the scale has changed since `m_localToWorld` was worked out, so its axes are stale too.
  mutable bool m_hasTurned = true;
  /// Differs from every earlier one with each new `m_localToWorld`.
  mutable std::uint64_t m_placementStamp = 0;
  mutable std::uint64_t m_parentPlacementStamp = 0;  ///< the one that `m_localToWorld` was worked out in

  /// Components on it that watch its shape, so that a move reaches them without a look at the others.
  std::vector<Component*> m_shapeWatchers;

  bool m_isActive = true;
  bool m_isActiveInHierarchy = false;
  bool m_isPrototype = false;
  bool m_isClosing = false;
};

}  // namespace Platform
