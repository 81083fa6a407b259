#include "platform/input/collider.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/core/frame_loop.h"
#include "platform/core/immortal.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"

namespace Platform {
namespace {

struct Span {
  float min = std::numeric_limits<float>::max();
  float max = std::numeric_limits<float>::lowest();
};

Span Project(const ColliderShape& shape, Vec2 unitAxis) {
  Span span;
  for (int i = 0; i < shape.pointCount; ++i) {
    const float along = glm::dot(shape.points[i], unitAxis);
    span = {std::min(span.min, along - shape.radius), std::max(span.max, along + shape.radius)};
  }
  return span;
}

/// What a shape that moved `back` against the axis in the step, and is now at `mine`, passed over.
Span Swept(Span mine, float back) {
  return {mine.min + std::min(back, 0.0f), mine.max + std::max(back, 0.0f)};
}

bool AreApart(Span swept, Span theirs) { return swept.max < theirs.min || theirs.max < swept.min; }

Vec2 Across(Vec2 direction) { return {-direction.y, direction.x}; }

ColliderShape BoxShape(const SceneObject& object, const Rect& box, Vec2 offset) {
  const Affine toWorld = Affine::From(object.LocalToWorld());
  const Vec2 min = box.Min() + offset;
  const Vec2 max = box.Max() + offset;
  return {{toWorld.Apply(min), toWorld.Apply(Vec2(max.x, min.y)), toWorld.Apply(max),
           toWorld.Apply(Vec2(min.x, max.y))},
          4};
}

template <class T>
T& CloneCollider(const T& original, SceneObject& copy) {
  T& collider = *copy.AddComponent<T>();
  collider.SetOffset(original.Offset());
  collider.isTrigger = original.isTrigger;
  return collider;
}

}  // namespace

/// Knows the running colliders and bodies, and reports their contacts in each fixed step.
class ContactFinder {
 public:
  ContactFinder() {
    FrameLoop::AddStep(Phase::Physics, [] { Immortal<ContactFinder>().Step(); });
  }

  /// A running 2D collider as the last step found it.
  struct Known {
    Collider* collider = nullptr;
    float bottom = 0;  ///< of its shadow on the y axis
    float top = 0;
    bool isMover = false;
  };

  std::vector<Collider*> colliders;
  std::vector<Known>
      colliders2D;  ///< Without those that only the 3D ray caster sees, in the order they began to run.
  std::vector<Collider*> stale;  ///< Those of `colliders2D` whose shape is to be made again.
  std::vector<Rigidbody2D*> bodies;
  std::uint64_t bodyChanges = 0;

 private:
  struct Contact {
    Handle<Collider> mover;
    Handle<Collider> other;
    float distance;  ///< From where the mover began the step.
    bool isNew;
  };

  /// A body on the collider's object or above it, or null.
  Rigidbody2D* BodyOf(const Collider& collider) const {
    for (const SceneObject* object = &collider.Object(); object; object = object->Parent().Get()) {
      for (Rigidbody2D* body : bodies) {
        if (&body->Object() == object) return body;
      }
    }
    return nullptr;
  }

  void Step() {
    m_contacts.clear();
    if (!bodies.empty()) {
      BringUpToDate();
      m_movers.clear();
      for (std::size_t i = 0; i < colliders2D.size(); ++i) {
        if (colliders2D[i].isMover) m_movers.push_back(i);
      }
      for (const std::size_t mover : m_movers) Search(mover);
    }
    // A notice may switch off or destroy any collider, so all contacts are found before the first is told.
    std::ranges::sort(m_contacts, {}, &Contact::distance);
    for (const Contact& contact : m_contacts) {
      Tell(contact.mover, contact.other, contact.isNew);
      Tell(contact.other, contact.mover, contact.isNew);
    }
  }

  /// Makes again the shapes that may have changed. Whether a collider has a body above it changes only with
  /// its place in the tree, which comes with a new placement, or with the bodies.
  void BringUpToDate() {
    for (Collider* collider : stale) {
      collider->m_isShapeStale = false;
      collider->m_shape = collider->WorldShape();
      const Span shadow = Project(collider->m_shape, glm::normalize(Vec2{0, 1}));
      colliders2D[collider->m_slot] = {collider, shadow.min, shadow.max, BodyOf(*collider) != nullptr};
    }
    stale.clear();
    if (std::exchange(m_bodyChangesSeen, bodyChanges) != bodyChanges) {
      for (Known& known : colliders2D) known.isMover = BodyOf(*known.collider) != nullptr;
    }
  }

  void Search(std::size_t moverIndex) {
    Collider& mover = *colliders2D[moverIndex].collider;
    const ColliderShape shape = mover.WorldShape();
    const Vec2 center = shape.Bounds().Center();
    const Vec2 start = mover.m_lastCenter.value_or(center);
    mover.m_lastCenter = center;
    // The first test of `Touches`, made here on the kept shadows so that far colliders cost little.
    const Vec2 upward = glm::normalize(Vec2{0, 1});
    const Span swept = Swept(Project(shape, upward), -glm::dot(center - start, upward));

    m_touching.clear();
    const Known* const searcher = &colliders2D[moverIndex];
    for (const Known& known : colliders2D) {
      if (AreApart(swept, {known.bottom, known.top})) continue;
      Collider& other = *known.collider;
      if (&other.Object() == &mover.Object() || !(mover.isTrigger || other.isTrigger)) continue;
      if (&known < searcher && known.isMover) continue;  // That one has searched already.
      if (!shape.Touches(other.m_shape, center - start)) continue;
      const bool isNew =
          std::ranges::find(mover.m_touching, &other, &Handle<Collider>::Get) == mover.m_touching.end();
      m_touching.emplace_back(&other);
      m_contacts.push_back({&mover, &other, glm::distance(start, other.m_shape.Bounds().Center()), isNew});
    }
    mover.m_touching = m_touching;
  }

  void Tell(Handle<Collider> listener, Handle<Collider> other, bool isNew) const {
    if (listener && other && listener->IsRunning() && other->IsRunning()) {
      Rigidbody2D* body = BodyOf(*listener);
      (body ? body->Object() : listener->Object()).AnnounceTrigger(other->Object(), isNew);
    }
  }

  std::uint64_t m_bodyChangesSeen = 0;  ///< `bodyChanges` when the movers were last looked for
  std::vector<std::size_t> m_movers;
  std::vector<Contact> m_contacts;
  std::vector<Handle<Collider>> m_touching;
};

void Collider::MarkShapeStale() {
  if (m_slot < 0 || std::exchange(m_isShapeStale, true)) return;
  Immortal<ContactFinder>().stale.push_back(this);
}

const SpriteRenderer* Collider::FirstSprite() const {
  if (const SpriteRenderer* sprite = m_sprite.Get()) return sprite;
  m_sprite = Object().GetComponent<SpriteRenderer>();
  return m_sprite.Get();
}

Rect Collider::LocalBox(std::optional<Vec2> size) const {
  if (size) return Rect::FromCorners(-*size / 2.0f, *size / 2.0f);
  const SpriteRenderer* sprite = FirstSprite();
  return sprite ? sprite->LocalBounds() : Rect{-0.5f, -0.5f, 1, 1};
}

Rect ColliderShape::Bounds() const {
  const Span x = Project(*this, {1, 0});
  const Span y = Project(*this, {0, 1});
  return Rect::FromCorners({x.min, y.min}, {x.max, y.max});
}

bool ColliderShape::Touches(const ColliderShape& other, Vec2 travel) const {
  // Two convex shapes are apart exactly when their shadows on some axis are.
  const auto isApartOn = [&](Vec2 axis) {
    if (axis == Vec2(0)) return false;
    axis = glm::normalize(axis);
    return AreApart(Swept(Project(*this, axis), -glm::dot(travel, axis)), Project(other, axis));
  };
  if (isApartOn({0, 1}) || isApartOn({1, 0}) || isApartOn(Across(travel))) return false;
  for (const ColliderShape* shape : {this, &other}) {
    for (int i = 1; i < std::min(shape->pointCount, 3); ++i) {
      if (isApartOn(Across(shape->points[i] - shape->points[i - 1]))) return false;
    }
  }
  if (radius == 0 && other.radius == 0) return true;
  for (int i = 0; i < pointCount; ++i) {
    for (int k = 0; k < other.pointCount; ++k) {
      const Vec2 between = other.points[k] - points[i];
      if (isApartOn(between) || isApartOn(between + travel)) return false;
    }
  }
  return true;
}

std::vector<Handle<Collider>> Collider::At(Vec2 worldPoint) {
  std::vector<Handle<Collider>> hits;
  for (Collider* collider : Immortal<ContactFinder>().colliders) {
    if (collider->WorldShape().Touches({{worldPoint}, 1})) hits.emplace_back(collider);
  }
  std::ranges::stable_sort(hits, {}, [](const Handle<Collider>& hit) {
    const auto renderer = hit->Object().GetComponent<Renderer>();
    return std::pair(renderer ? -renderer->sortingOrder : 0, hit->Object().Position().z);
  });
  return hits;
}

void Collider::OnEnable() {
  ContactFinder& finder = Immortal<ContactFinder>();
  finder.colliders.push_back(this);
  if (!Is2D()) return;
  m_slot = static_cast<std::ptrdiff_t>(finder.colliders2D.size());
  finder.colliders2D.push_back({this});
  WatchShape(true);
  MarkShapeStale();
}

void Collider::OnDisable() {
  ContactFinder& finder = Immortal<ContactFinder>();
  std::erase(finder.colliders, this);
  if (m_slot >= 0) {
    WatchShape(false);
    finder.colliders2D.erase(finder.colliders2D.begin() + m_slot);
    for (auto later = finder.colliders2D.begin() + m_slot; later != finder.colliders2D.end(); ++later) {
      --later->collider->m_slot;
    }
    if (std::exchange(m_isShapeStale, false)) std::erase(finder.stale, this);
    m_slot = -1;
  }
  m_lastCenter.reset();
  m_touching.clear();
}

ColliderShape BoxCollider2D::WorldShape() const { return BoxShape(Object(), LocalBox(m_size), Offset()); }
void BoxCollider2D::CloneOnto(SceneObject& copy) const { CloneCollider(*this, copy).SetSize(m_size); }

ColliderShape CircleCollider2D::WorldShape() const {
  const Vec3 scale = glm::abs(Object().WorldScale());
  return {{Vec2(Object().ToWorld({Offset(), 0}))}, 1, m_radius * std::max(scale.x, scale.y)};
}
void CircleCollider2D::CloneOnto(SceneObject& copy) const { CloneCollider(*this, copy).SetRadius(m_radius); }

ColliderShape BoxCollider3D::WorldShape() const {
  return BoxShape(Object(), LocalBox(std::nullopt), Offset());
}

void Rigidbody2D::CloneOnto(SceneObject& copy) const { copy.AddComponent<Rigidbody2D>(); }
void Rigidbody2D::OnEnable() {
  ContactFinder& finder = Immortal<ContactFinder>();
  finder.bodies.push_back(this);
  ++finder.bodyChanges;
}
void Rigidbody2D::OnDisable() {
  ContactFinder& finder = Immortal<ContactFinder>();
  std::erase(finder.bodies, this);
  ++finder.bodyChanges;
}

}  // namespace Platform
