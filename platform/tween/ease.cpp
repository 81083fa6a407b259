/*
 * Turns a share of time into a share of progress. Only the ease-in curve of each family is written
 * out, and `Eased` mirrors it for the other shapes. Both functions work out an `Ease` from
 * positions in `kFamilies` and `kShapes`, so those must keep the order of the enum.
 */
#include "platform/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float BackIn(float t) {
  constexpr float kOvershoot = 1.70158f;  // Ten percent past the end.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float ElasticIn(float t) {
  constexpr float kPeriod = 0.3f;
  // At a `t` of 0 this gives about -0.0005; the checks in `Eased` make the ends exact.
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// Four parabolas of one curvature, each half as wide as the one nearer the end.
float BounceIn(float t) {
  // Half of the widest parabola plus the three smaller ones: 1 + 1 + 0.5 + 0.25.
  constexpr float kSpan = 2.75f;
  float fromEnd = (1 - t) * kSpan + 1;
  float halfWidth = 1;
  while (fromEnd > 2 * halfWidth && halfWidth > 0.125f) {
    fromEnd -= 2 * halfWidth;
    halfWidth /= 2;
  }
  return fromEnd * (2 * halfWidth - fromEnd);
}

struct Family {
  std::string_view name;
  float (*in)(float);
};

constexpr std::array<std::string_view, 3> kShapes = {"in-", "out-", "in-out-"};
constexpr std::array kFamilies = {
    Family{"sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    Family{"quad", [](float t) { return t * t; }},
    Family{"cubic", [](float t) { return t * t * t; }},
    Family{"quint", [](float t) { return t * t * t * t * t; }},
    Family{"back", BackIn},
    Family{"elastic", ElasticIn},
    Family{"bounce", BounceIn},
};

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  // `Linear` has no family, hence the 1. `InOutQuad` is 6, so index 5 gives family 1 and shape 2.
  const auto index = static_cast<std::size_t>(ease) - 1;
  const auto in = kFamilies[index / kShapes.size()].in;
  switch (index % kShapes.size()) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

std::optional<Ease> EaseFromName(std::string_view name) {
  if (name == "linear") return Ease::Linear;
  int value = 1;
  for (const Family& family : kFamilies) {
    for (const std::string_view shape : kShapes) {
      // "in-out-sine" also starts with "in-", but the "out-sine" left over is no family, so the
      // search goes on.
      if (name.starts_with(shape) && name.substr(shape.size()) == family.name)
        return static_cast<Ease>(value);
      ++value;
    }
  }
  return std::nullopt;
}

}  // namespace Platform
