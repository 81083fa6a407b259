#include "platform/input/collider.h"

#include <algorithm>
#include <limits>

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
  collider.offset = original.offset;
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

  std::vector<Collider*> colliders;
  std::vector<Collider*> colliders2D;  ///< The same without those that only the 3D ray caster sees.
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

  /// The same as `BodyOf`, kept while the collider's place in the tree, given by its placement stamp, and the
  /// bodies stay as they are. A new parent always changes the placement; a placement of 0 keeps nothing.
  Rigidbody2D* KnownBodyOf(Collider& collider, std::uint64_t placement) const {
    Collider::KnownBody& known = collider.m_knownBody;
    if (placement == 0 || known.placement != placement || known.bodies != bodyChanges) {
      known = {placement, bodyChanges, BodyOf(collider)};
    }
    return known.body;
  }

  void Step() {
    m_contacts.clear();
    if (!bodies.empty()) {
      // Each shape and body is brought up to date once, however many movers test it.
      m_known.clear();
      m_movers.clear();
      for (Collider* collider : colliders2D) {
        const Collider::KnownShape& known = collider->Shape();
        const bool isMover = KnownBodyOf(*collider, known.inputs.placement) != nullptr;
        if (isMover) m_movers.push_back(m_known.size());
        m_known.push_back({collider, known.bottom, known.top, isMover});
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

  void Search(std::size_t moverIndex) {
    Collider& mover = *m_known[moverIndex].collider;
    const ColliderShape shape = mover.WorldShape();
    const Vec2 center = shape.Bounds().Center();
    const Vec2 start = mover.m_lastCenter.value_or(center);
    mover.m_lastCenter = center;
    // The first test of `Touches`, made here on the kept shadows so that far colliders cost little.
    const Vec2 upward = glm::normalize(Vec2{0, 1});
    const Span swept = Swept(Project(shape, upward), -glm::dot(center - start, upward));

    m_touching.clear();
    const Known* const searcher = &m_known[moverIndex];
    for (const Known& known : m_known) {
      if (AreApart(swept, {known.bottom, known.top})) continue;
      Collider& other = *known.collider;
      if (&other.Object() == &mover.Object() || !(mover.isTrigger || other.isTrigger)) continue;
      if (&known < searcher && known.isMover) continue;  // That one has searched already.
      const ColliderShape& otherShape = other.m_knownShape->shape;
      if (!shape.Touches(otherShape, center - start)) continue;
      const bool isNew =
          std::ranges::find(mover.m_touching, &other, &Handle<Collider>::Get) == mover.m_touching.end();
      m_touching.emplace_back(&other);
      m_contacts.push_back({&mover, &other, glm::distance(start, otherShape.Bounds().Center()), isNew});
    }
    mover.m_touching = m_touching;
  }

  void Tell(Handle<Collider> listener, Handle<Collider> other, bool isNew) const {
    if (listener && other && listener->IsRunning() && other->IsRunning()) {
      Rigidbody2D* body = BodyOf(*listener);
      (body ? body->Object() : listener->Object()).AnnounceTrigger(other->Object(), isNew);
    }
  }

  /// A running 2D collider as the step found it.
  struct Known {
    Collider* collider;
    float bottom;  ///< of its shadow on the y axis
    float top;
    bool isMover;
  };

  std::vector<Known> m_known;  ///< In the order of `colliders2D`.
  std::vector<std::size_t> m_movers;
  std::vector<Contact> m_contacts;
  std::vector<Handle<Collider>> m_touching;
};

const Collider::KnownShape& Collider::RemakeShape(const ShapeInputs& inputs) const {
  const ColliderShape shape = WorldShape();
  const Span shadow = Project(shape, glm::normalize(Vec2{0, 1}));
  return m_knownShape.emplace(KnownShape{inputs, shape, shadow.min, shadow.max});
}

const SpriteRenderer* Collider::FindFirstSprite() const {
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
  if (Is2D()) finder.colliders2D.push_back(this);
}

void Collider::OnDisable() {
  ContactFinder& finder = Immortal<ContactFinder>();
  std::erase(finder.colliders, this);
  std::erase(finder.colliders2D, this);
  m_lastCenter.reset();
  m_touching.clear();
}

ColliderShape BoxCollider2D::WorldShape() const { return BoxShape(Object(), LocalBox(size), offset); }
Collider::ShapeInputs BoxCollider2D::CurrentShapeInputs() const {
  const std::uint64_t placement = Object().PlacementStamp();
  if (size) return {placement, offset, LocalBox(size)};
  // A sprite's stamp is cheaper to ask for than its bounds, and no two renderers share one.
  const SpriteRenderer* sprite = FirstSprite();
  const std::uint64_t bounds = sprite ? sprite->BoundsStamp() : 0;
  return {placement, offset, bounds != 0 ? Rect{} : LocalBox(size), bounds};
}
bool BoxCollider2D::InputsAreStill(const ShapeInputs& kept) const {
  // The same comparison as of `CurrentShapeInputs`, without asking for bounds that a stamp stands in for.
  if (Object().PlacementStamp() != kept.placement || !SameBits(offset, kept.offset)) return false;
  if (!size) {
    const SpriteRenderer* sprite = FirstSprite();
    const std::uint64_t bounds = sprite ? sprite->BoundsStamp() : 0;
    if (bounds != 0) return kept.spriteBounds == bounds && SameBits(kept.extent, Rect{});
  }
  return kept.spriteBounds == 0 && SameBits(kept.extent, LocalBox(size));
}
void BoxCollider2D::CloneOnto(SceneObject& copy) const { CloneCollider(*this, copy).size = size; }

ColliderShape CircleCollider2D::WorldShape() const {
  const Vec3 scale = glm::abs(Object().WorldScale());
  return {{Vec2(Object().ToWorld({offset, 0}))}, 1, radius * std::max(scale.x, scale.y)};
}
Collider::ShapeInputs CircleCollider2D::CurrentShapeInputs() const {
  return {Object().PlacementStamp(), offset, {radius, 0, 0, 0}};
}
void CircleCollider2D::CloneOnto(SceneObject& copy) const { CloneCollider(*this, copy).radius = radius; }

ColliderShape BoxCollider3D::WorldShape() const { return BoxShape(Object(), LocalBox(std::nullopt), offset); }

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
