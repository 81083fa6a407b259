#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Platform {

class Rigidbody2D;
class SpriteRenderer;

/// A convex outline in the world: the hull of some points, widened by a radius.
struct ColliderShape {
  std::array<Vec2, 4> points{};
  int pointCount = 0;
  float radius = 0;

  Rect Bounds() const;
  /// Whether it touches `other` anywhere on the way that it has just come, which was a move by `travel`.
  bool Touches(const ColliderShape& other, Vec2 travel = {0, 0}) const;
};

/// An outline on a scene object, which the pointer can hit and which reports contacts. Nothing is ever
/// pushed.
///
/// In each fixed step, a running collider with a `Rigidbody2D` on or above its object is tested against all
/// others along the whole way it moved. The body's object and the other get `OnTriggerEnter` or
/// `OnTriggerStay`, nearest contact first.
class Collider : public Component {
 public:
  virtual ColliderShape WorldShape() const = 0;
  /// False for colliders that only the 3D ray caster sees.
  virtual bool Is2D() const { return true; }

  /// The running colliders that cover a point of the world, the one drawn in front first.
  static std::vector<Handle<Collider>> At(Vec2 worldPoint);

  /// Of the centre, in the object's own space.
  Vec2 Offset() const { return m_offset; }
  void SetOffset(Vec2 offset) {
    m_offset = offset;
    MarkShapeStale();
  }

  bool isTrigger = false;  ///< A contact is reported only when one of the two is a trigger.

 protected:
  /// Has the kept world shape made again in the next fixed step. That happens anyway after the object moved,
  /// a component came onto it or left it, a renderer on it announced new bounds, or a setter here was
  /// called; a collider whose shape depends on anything else calls this when that changes.
  void MarkShapeStale();
  /// The box in the object's own space before the offset: of `size`, or else around the object's sprite,
  /// or else one unit square.
  Rect LocalBox(std::optional<Vec2> size) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnReshaped() override { MarkShapeStale(); }

 private:
  friend class ContactFinder;

  /// Null if the object has none. The first sprite renderer, looked for again only while there is none: one
  /// added later comes after it, so it stays the first for as long as it lives.
  const SpriteRenderer* FirstSprite() const;

  mutable Handle<SpriteRenderer> m_sprite;
  Vec2 m_offset{0, 0};
  std::optional<Vec2> m_lastCenter;
  std::vector<Handle<Collider>> m_touching;
  /// Where it is among the contact step's 2D colliders while it runs, or -1.
  std::ptrdiff_t m_slot = -1;
  /// Its world shape as the last contact step made it, good while `m_isShapeStale` is false.
  ColliderShape m_shape;
  bool m_isShapeStale = false;
};

/// Without a size of its own it fits the sprite of its object, or is one unit square.
class BoxCollider2D : public Collider {
 public:
  ColliderShape WorldShape() const override;
  void CloneOnto(SceneObject& copy) const override;

  std::optional<Vec2> Size() const { return m_size; }
  void SetSize(std::optional<Vec2> size) {
    m_size = size;
    MarkShapeStale();
  }

 private:
  std::optional<Vec2> m_size;
};

class CircleCollider2D : public Collider {
 public:
  ColliderShape WorldShape() const override;
  void CloneOnto(SceneObject& copy) const override;

  float Radius() const { return m_radius; }
  void SetRadius(float radius) {
    m_radius = radius;
    MarkShapeStale();
  }

 private:
  float m_radius = 0.5f;
};

/// A solid box. The cameras look straight along z, so its outline is all that a ray needs.
class BoxCollider3D : public Collider {
 public:
  ColliderShape WorldShape() const override;
  bool Is2D() const override { return false; }
};

/// Marks an object whose colliders look for contacts. It is moved by game code only.
class Rigidbody2D : public Component {
 public:
  void CloneOnto(SceneObject& copy) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Platform
