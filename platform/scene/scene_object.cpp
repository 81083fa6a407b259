/*
 * Keeps the tree of scene objects: who owns whom, what is active and where each object stands. An
 * object sits in its parent's child list or in the scene's root list, and Insert and Extract move
 * it between them. Activity changes in two steps, first the flags of the whole subtree and then
 * the component hooks. Placement is lazy: setters mark a subtree stale, and Place works a matrix
 * out when it is next read. Destroy runs the closing hooks first, then expires the handles, and
 * retires the memory last.
 */
#include "platform/scene/scene_object.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory_resource>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/scene/scene.h"

namespace Platform {
namespace {

/// Takes the element that owns `item` out of the list.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T* item) {
  const auto place = std::ranges::find(list, item, &std::unique_ptr<T>::get);
  if (place == list.end()) return nullptr;
  std::unique_ptr<T> owner = std::move(*place);
  list.erase(place);
  return owner;
}

/// Divides, leaving a component unchanged where the divisor is 0.
Vec3 SafeDivide(Vec3 value, Vec3 divisor) {
  for (int axis = 0; axis < 3; ++axis) {
    if (divisor[axis] != 0) value[axis] /= divisor[axis];
  }
  return value;
}

/// `matrix * column`, summed in the order of a product of matrices, so that a column worked out alone is the
/// same to the last bit as one worked out with the others.
inline Vec4 ColumnOfProduct(const Mat4& matrix, const Vec4& column) {
  return matrix[0] * column[0] + matrix[1] * column[1] + matrix[2] * column[2] + matrix[3] * column[3];
}

Routine DestroyLater(Handle<SceneObject> object, double seconds) {
  co_await Wait::Seconds(seconds);
  object->Destroy();
}

}  // namespace

Handle<SceneObject> SceneObject::Create(std::string name, Handle<SceneObject> parent) {
  SceneObject& object = Insert(std::make_unique<SceneObject>(Private{}, std::move(name)), parent.Get());
  // A new object counts as inactive until this raises it; below an inactive parent or in a
  // template it stays so. It has no components yet, so no hooks are due.
  object.SpreadActivity();
  return &object;
}

Owned<SceneObject> SceneObject::CreatePrototype(std::string name) {
  Owned<SceneObject> prototype = Make<SceneObject>(Private{}, std::move(name));
  // It does not go through Insert and so sits in no list; this flag keeps SpreadActivity from
  // raising it or anything below it.
  prototype->m_isPrototype = true;
  return prototype;
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Insert(std::unique_ptr<SceneObject> object, SceneObject* parent) {
  object->m_parent = parent;
  object->MarkMoved();
  return *(parent ? parent->m_children : Scene::RootList()).emplace_back(std::move(object));
}

std::unique_ptr<SceneObject> SceneObject::Extract() {
  return TakeOut(m_parent ? m_parent->m_children : Scene::RootList(), this);
}

Handle<SceneObject> SceneObject::Clone(Handle<SceneObject> parent) const {
  // The copy grows as an inactive root, so that components attached on the way do not start in a
  // half-built tree, and so that cloning an object below itself does not lengthen the child list
  // being copied. SetActive then wakes the finished tree if the original's own flag is set.
  const Handle<SceneObject> copy = &CopyUnder(nullptr, false);
  copy->SetParent(parent, false);
  copy->SetActive(m_isActive);
  return copy;
}

SceneObject& SceneObject::CopyUnder(SceneObject* parent, bool active) const {
  SceneObject& copy = Insert(std::make_unique<SceneObject>(Private{}, name), parent);
  copy.tag = tag;
  copy.layer = layer;
  copy.m_position = m_position;
  copy.m_rotation = m_rotation;
  copy.m_scale = m_scale;
  copy.m_isActive = active;
  for (const auto& child : m_children) child->CopyUnder(&copy, child->m_isActive);
  for (const auto& component : m_components) {
    const std::size_t before = copy.m_components.size();
    component->CloneOnto(copy);
    // A component may add nothing to the copy, and then back() would be another one's, or missing.
    // Writing the flag directly is enough because the copy is still inactive.
    if (copy.m_components.size() > before) copy.m_components.back()->m_isEnabled = component->m_isEnabled;
  }
  return copy;
}

void SceneObject::Destroy() {
  if (m_isClosing) return;
  RunClosingHooks();
  ExpireSubtree();
  Retire(Extract());
}

void SceneObject::DestroyAfter(double gameSeconds) { StartRoutine(*this, DestroyLater(this, gameSeconds)); }

void SceneObject::RunClosingHooks() {
  m_isClosing = true;
  // A hook may add components or children, so both walks go on until nothing open is left.
  for (bool foundOpen = true; foundOpen;) {
    foundOpen = false;
    ForOwnComponents([&](Component& component) {
      // Noted before the call, so a round that closes something is followed by another: one
      // component and no children take two rounds.
      foundOpen |= !component.m_isClosing;
      component.RunClosingHooks();
    });
    for (const Handle<SceneObject>& child : Children()) {
      // A hook may have destroyed this child or moved it to another parent since the list was
      // copied.
      if (!child || child->m_isClosing || child->m_parent != this) continue;
      foundOpen = true;
      child->RunClosingHooks();
    }
  }
}

void SceneObject::ExpireSubtree() {
  Expire();
  m_isActiveInHierarchy = false;
  for (const auto& component : m_components) component->Expire();
  for (const auto& child : m_children) child->ExpireSubtree();
}

void SceneObject::SetActive(bool active) {
  m_isActive = active;
  RefreshActivity();
}

void SceneObject::RefreshActivity() {
  // Every flag of the subtree is right before the first hook runs.
  const bool wasActive = m_isActiveInHierarchy;
  SpreadActivity();
  if (wasActive != m_isActiveInHierarchy) RefreshComponents();
}

void SceneObject::SpreadActivity() {
  const bool active =
      m_isActive && IsAlive() && (m_parent ? m_parent->m_isActiveInHierarchy : !m_isPrototype);
  // Flags below depend on this one and their own, so with this one unchanged they are right
  // already. Switching off A stops at a child B that was off itself and leaves what is under B
  // alone.
  if (active == m_isActiveInHierarchy) return;
  m_isActiveInHierarchy = active;
  for (const auto& child : m_children) child->SpreadActivity();
}

void SceneObject::RefreshComponents() {
  ForOwnComponents([](Component& component) { component.Refresh(); });
  for (const Handle<SceneObject>& child : Children()) {
    if (child) child->RefreshComponents();
  }
}

Handle<SceneObject> SceneObject::Root() { return m_parent ? m_parent->Root() : Handle<SceneObject>(this); }

void SceneObject::SetParent(Handle<SceneObject> parent, bool keepWorldPlacement) {
  if (m_isClosing || parent.Get() == m_parent) return;
  // A template sits in no list, so Extract would give null and Insert would write through it.
  if (m_isPrototype) throw std::logic_error(fmt::format("The template {} cannot be moved; clone it", name));
  // With A over B over C, putting A below C climbs C, B, A and throws. A loop would make every
  // walk up to the root endless.
  for (const SceneObject* above = parent.Get(); above; above = above->m_parent) {
    if (above == this) throw std::invalid_argument(fmt::format("{} cannot be put below itself", name));
  }
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  Insert(Extract(), parent.Get());
  if (keepWorldPlacement) {
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 6 below a parent of 2 becomes a local 3.
    SetLocalScale(m_parent ? SafeDivide(scale, m_parent->WorldScale()) : scale);
  }
  RefreshActivity();
}

void SceneObject::SetSiblingIndex(int index) {
  if (m_isClosing) return;
  std::unique_ptr<SceneObject> self = Extract();
  if (!self) return;
  List& siblings = m_parent ? m_parent->m_children : Scene::RootList();
  // The index counts without the object itself: A moved to 2 in A, B, C, D goes into B, C, D and
  // gives B, C, A, D.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                  std::move(self));
}

Handle<SceneObject> SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount())
    throw std::out_of_range(fmt::format("{} has no child {}", name, index));
  return m_children[index].get();
}

std::vector<Handle<SceneObject>> SceneObject::Children() const {
  std::vector<Handle<SceneObject>> children;
  children.reserve(m_children.size());
  for (const auto& child : m_children) children.emplace_back(child.get());
  return children;
}

Handle<SceneObject> SceneObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : m_children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    // A miss goes on to the next sibling of the same name, so with two children called boat the
    // second can still supply the rest of the path.
    if (const Handle<SceneObject> found = child->Find(path.substr(slash + 1))) return found;
  }
  return {};
}

void SceneObject::SetLocalPosition(Vec3 position) {
  m_position = position;
  MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  m_rotation = rotation;
  // Set before MarkMoved, whose watchers may read the matrix at once; Place would otherwise keep
  // the old axes.
  m_hasTurned = true;
  MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  m_scale = scale;
  m_hasTurned = true;
  MarkMoved();
}

Quat SceneObject::Rotation() const { return m_parent ? m_parent->Rotation() * m_rotation : m_rotation; }
Vec3 SceneObject::WorldScale() const { return m_parent ? m_parent->WorldScale() * m_scale : m_scale; }
void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
  SetLocalRotation(m_parent ? glm::inverse(m_parent->Rotation()) * rotation : rotation);
}

void SceneObject::Place() const {
  // Reading the parent's matrix may place the parent and give it a new stamp, so the stamp is read
  // after it.
  const Mat4* parent = m_parent ? &m_parent->LocalToWorld() : nullptr;
  const std::uint64_t parentStamp = m_parent ? m_parent->m_placementStamp : 0;
  const auto place = [&](const Vec4& local) { return parent ? ColumnOfProduct(*parent, local) : local; };
  // Most objects that move only slide, and then the axes stay as they were.
  if (m_hasTurned || parentStamp != m_parentPlacementStamp) {
    const Mat4 turn = glm::mat4_cast(m_rotation);
    for (int axis = 0; axis < 3; ++axis) m_localToWorld[axis] = place(turn[axis] * m_scale[axis]);
    m_hasTurned = false;
    m_parentPlacementStamp = parentStamp;
  }
  m_localToWorld[3] = place(Vec4(m_position, 1));
  m_hasMoved = false;
  // Shared by all objects, so a new parent cannot carry the stamp of the old one.
  static std::uint64_t placements = 0;
  m_placementStamp = ++placements;
}

// Undoes each level from the root down: shift, then turn, then scale. For a root at x 10 scaled by
// 2, world x 14 gives 2. A scale of 0, for which the matrix has no inverse, is skipped.
Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = m_parent ? m_parent->ToLocal(worldPoint) : worldPoint;
  return SafeDivide(glm::inverse(m_rotation) * (inParent - m_position), m_scale);
}

// Placing an object places its parents first, so nothing fresh lies below a stale object and the
// walk may stop at one. Several moves between two reads cost one walk.
void SceneObject::MarkMoved() {
  // Once stale, the placement stays so until it is read; the watchers were told when it went stale.
  if (std::exchange(m_hasMoved, true)) return;
  AnnounceReshaped();
  for (const auto& child : m_children) child->MarkMoved();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  if (!IsAlive()) throw std::logic_error(fmt::format("{} is destroyed and takes no component", name));
  component->m_object = this;
  m_components.emplace_back(std::move(component))->Refresh();
  AnnounceReshaped();
}

void SceneObject::Remove(Component& component) {
  Retire(TakeOut(m_components, &component));
  AnnounceReshaped();
}

/// Calls each component once, also when a call removes some: removed ones stay in memory until the frame
/// ends.
template <class F>
void SceneObject::ForOwnComponents(F&& call) {
  // Up to 16 pointers fit on the stack; a longer list makes the memory resource fetch from the
  // default one.
  constexpr std::size_t kUsualMost = 16;
  alignas(Component*) std::array<std::byte, kUsualMost * sizeof(Component*)> room;
  std::pmr::monotonic_buffer_resource memory(room.data(), room.size());
  std::pmr::vector<Component*> pass(&memory);
  pass.reserve(m_components.size());
  // Components added by a call are not part of this pass.
  for (const auto& component : m_components) pass.push_back(component.get());
  for (Component* component : pass) {
    if (component->IsAlive()) Guarded([&] { call(*component); });
  }
}

void SceneObject::TellShapeWatchers() {
  for (std::size_t i = 0; i < m_shapeWatchers.size(); ++i) m_shapeWatchers[i]->OnReshaped();
}

void SceneObject::AnnounceVisibility(bool isVisible) {
  ForOwnComponents([&](Component& c) { isVisible ? c.OnBecameVisible() : c.OnBecameInvisible(); });
}

void SceneObject::AnnounceTrigger(SceneObject& other, bool isNew) {
  ForOwnComponents([&](Component& component) {
    // Asked for each component, since an earlier one's hook may have destroyed the other object.
    if (other.IsAlive()) isNew ? component.OnTriggerEnter(other) : component.OnTriggerStay(other);
  });
}

}  // namespace Platform
