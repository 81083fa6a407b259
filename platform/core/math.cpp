#include "platform/core/math.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace Platform {
namespace {

float WrappedDegrees(double radians) {
  constexpr double kNoise = 1e-4;  // Keeps a rounding error below zero from reading as 360.
  const double degrees = glm::degrees(radians);
  return static_cast<float>(degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0));
}

}  // namespace

Quat RotationFromEuler(Vec3 degrees) {
  const Vec3 angle = glm::radians(degrees);
  const Quat aboutZ = glm::angleAxis(angle.z, Vec3(0, 0, 1));
  // Most turns are about z alone. A turn by +0 is exactly `kNoRotation`, so its sine and cosine are left out
  // while the products stay as they were, to the last bit.
  if (std::bit_cast<std::uint32_t>(angle.x) == 0 && std::bit_cast<std::uint32_t>(angle.y) == 0)
    return kNoRotation * kNoRotation * aboutZ;
  return glm::angleAxis(angle.y, Vec3(0, 1, 0)) * glm::angleAxis(angle.x, Vec3(1, 0, 0)) * aboutZ;
}

Vec3 EulerFromRotation(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
  const bool isPole = std::abs(sinX) > 0.999999;
  const double y = isPole ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
  const double z = isPole ? 0 : std::atan2(m[0][1], m[1][1]);
  return {WrappedDegrees(std::asin(sinX)), WrappedDegrees(y), WrappedDegrees(z)};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(glm::radians(degrees));
  const float sin = std::sin(glm::radians(degrees));
  return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, position};
}

Affine Affine::operator*(const Affine& inner) const {
  const Affine linear{xAxis, yAxis, {0, 0}};
  return {linear.Apply(inner.xAxis), linear.Apply(inner.yAxis), Apply(inner.origin)};
}

Affine Affine::Inverse() const {
  constexpr float kFarAway = 1e9f;
  const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  if (determinant == 0) return {{0, 0}, {0, 0}, {kFarAway, kFarAway}};
  Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {0, 0}};
  inverse.origin = -inverse.Apply(origin);
  return inverse;
}

}  // namespace Platform
