#pragma once

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Platform {

// GLM leaves a default-constructed vector unset: write `Vec3 position{}` or give it a value.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Design pixels in one world unit.
inline constexpr float kPixelsPerUnit = 100;

/// Turns about z, then x, then y, by degrees. A positive z is counter-clockwise on screen.
Quat RotationFromEuler(Vec3 degrees);
/// The inverse of `RotationFromEuler`, each angle in [0, 360).
Vec3 EulerFromRotation(Quat rotation);

/// Channels from 0 to 1; alpha is not multiplied in.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// From 0xRRGGBB.
  static constexpr Color FromHex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

constexpr Color Mix(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

/// An upright rectangle; `x` and `y` are its smallest coordinates.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool Overlaps(const Rect& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
  /// What both cover; empty when they do not overlap.
  Rect Intersection(const Rect& o) const {
    const Vec2 min = glm::max(Min(), o.Min());
    return FromCorners(min, glm::max(min, glm::min(Max(), o.Max())));
  }
  bool operator==(const Rect&) const = default;
};

/// A 2D transform: the images of the two unit axes and of the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  /// Scales, then turns from the x axis towards the y axis, then moves.
  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});
  /// What the matrix does to the plane z = 0, seen along z.
  static Affine From(const Mat4& m) { return {Vec2(m[0]), Vec2(m[1]), Vec2(m[3])}; }

  Vec2 Apply(Vec2 p) const {
    return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
  }
  /// The smallest upright rectangle around the transformed one.
  Rect Apply(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    const float width = std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height);
    const float height = std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height);
    return {center.x - width / 2, center.y - height / 2, width, height};
  }
  /// First `inner`, then this.
  Affine operator*(const Affine& inner) const;
  /// A transform that flattens the plane has no inverse; the result then maps every point far away.
  Affine Inverse() const;
};

}  // namespace Platform
