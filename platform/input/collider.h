#pragma once

#include <array>
#include <cstdint>
#include <cstring>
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

  Vec2 offset{0, 0};       ///< Of the centre, in the object's own space.
  bool isTrigger = false;  ///< A contact is reported only when one of the two is a trigger.

 protected:
  /// What a 2D collider's world shape is made of besides its object's placement. Equal inputs give an equal
  /// shape, so the shape is made again only when they differ.
  struct ShapeInputs {
    std::uint64_t placement = 0;
    Vec2 offset{0, 0};
    Rect extent;
    /// Of the sprite renderer whose bounds the shape fits, standing in for them where it is not 0.
    std::uint64_t spriteBounds = 0;

    /// Bit for bit, which is cheaper than by value; a 0 against a -0 only makes the shape again.
    bool operator==(const ShapeInputs& other) const {
      // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): bits are meant; no padding.
      return std::memcmp(this, &other, sizeof other) == 0;
    }
  };
  static_assert(sizeof(ShapeInputs) == 2 * sizeof(std::uint64_t) + sizeof(Vec2) + sizeof(Rect), "no padding");
  /// A placement of 0 keeps nothing.
  virtual ShapeInputs CurrentShapeInputs() const { return {}; }
  /// Whether `CurrentShapeInputs` would give `kept`, told more cheaply where the first difference ends it.
  virtual bool InputsAreStill(const ShapeInputs& kept) const { return CurrentShapeInputs() == kept; }
  /// Bit for bit, as `ShapeInputs` compare.
  template <class T>
  static bool SameBits(const T& a, const T& b) {
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bits are what is meant.
    return std::memcmp(&a, &b, sizeof a) == 0;
  }
  /// The box in the object's own space before the offset: of `size`, or else around the object's sprite,
  /// or else one unit square.
  Rect LocalBox(std::optional<Vec2> size) const;
  /// Null if the object has none.
  const SpriteRenderer* FirstSprite() const {
    const SpriteRenderer* sprite = m_sprite.Get();
    return sprite ? sprite : FindFirstSprite();
  }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ContactFinder;

  struct KnownShape {
    ShapeInputs inputs;
    ColliderShape shape;
    float bottom = 0;  ///< of its shadow on the y axis
    float top = 0;
  };
  struct KnownBody {
    std::uint64_t placement = 0;
    std::uint64_t bodies = 0;  ///< the count of changes to the running bodies
    Rigidbody2D* body = nullptr;
  };

  const KnownShape& Shape() const {
    if (m_knownShape && m_knownShape->inputs.placement != 0 && InputsAreStill(m_knownShape->inputs))
      return *m_knownShape;
    return RemakeShape(CurrentShapeInputs());
  }
  const KnownShape& RemakeShape(const ShapeInputs& inputs) const;
  const SpriteRenderer* FindFirstSprite() const;

  /// The first sprite renderer of the object, looked for again only while there is none. One added later
  /// comes after it, so it stays the first for as long as it lives.
  mutable Handle<SpriteRenderer> m_sprite;
  std::optional<Vec2> m_lastCenter;
  std::vector<Handle<Collider>> m_touching;
  mutable std::optional<KnownShape> m_knownShape;
  KnownBody m_knownBody;
};

/// Without a size of its own it fits the sprite of its object, or is one unit square.
class BoxCollider2D : public Collider {
 public:
  ColliderShape WorldShape() const override;
  void CloneOnto(SceneObject& copy) const override;

  std::optional<Vec2> size;

 protected:
  ShapeInputs CurrentShapeInputs() const override;
  bool InputsAreStill(const ShapeInputs& kept) const override;
};

class CircleCollider2D : public Collider {
 public:
  ColliderShape WorldShape() const override;
  void CloneOnto(SceneObject& copy) const override;

  float radius = 0.5f;

 protected:
  ShapeInputs CurrentShapeInputs() const override;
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
