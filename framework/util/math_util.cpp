/*
 * Draws random values, rounds and compares floats, and computes angles and steps of movement. The
 * draws share one generator, so a draw more or fewer changes the results of those after it.
 * Conversions from float to int end in `TruncateToInt`, which deals with NaN and overflow in one
 * place. The movement helpers build on `Normalize`, which leaves a zero vector alone, so a start
 * equal to its target does not divide by zero.
 */
#include "framework/util/math_util.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

#include "framework/util/text_format.h"
#include "platform/core/random.h"

namespace Keltrin::MathUtil {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRelativeTolerance = 0.000001f;
constexpr float kRawTolerance = 0.05f;

// Draws from the enclosing square or cube and rejects what falls outside, which keeps the points
// uniform. On average this takes about 1.3 tries in the plane and 1.9 in space, so the number of
// draws used varies from call to call.
template <class Vec>
Vec PointInsideUnitBall() {
  Vec point{};
  do {
    for (int axis = 0; axis < Vec::length(); ++axis) point[axis] = RandomRange(-1.0f, 1.0f);
  } while (glm::dot(point, point) > 1);
  return point;
}

template <class T>
T RandomElement(std::span<const T> array) {
  // `RandomIndex` gives -1 for an empty array, which must not be used as an index.
  if (array.empty()) throw std::out_of_range("An empty array has no element to draw");
  return array[RandomIndex(static_cast<int>(array.size()))];
}

template <class T>
int WeightedIndex(std::span<const T> weights) {
  const T sum = std::accumulate(weights.begin(), weights.end(), T{});
  if (sum <= 0) return -1;
  const T draw = RandomRange(T{}, sum);
  T runningTotal{};
  for (size_t i = 0; i < weights.size(); ++i) {
    runningTotal += weights[i];
    // With the integer weights 1 and 3 the draw is 0 to 3: 0 gives index 0, and 1 to 3 give index
    // 1. The strict comparison keeps an element of weight 0 from being picked.
    if (draw < runningTotal) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

int RandomRange(int begin, int end) { return Random::Range(begin, end); }
float RandomRange(float begin, float end) { return Random::Range(begin, end); }
float RandomZeroOne() { return Random::Value(); }
bool RandomBool() { return Random::Value() > 0.5f; }
Vec2 RandomVector2() { return PointInsideUnitBall<Vec2>(); }
Vec3 RandomVector3() { return PointInsideUnitBall<Vec3>(); }

int RandomIndex(int length) {
  if (length == 0) return -1;
  // A single element is returned without using up a draw.
  return length == 1 ? 0 : RandomRange(0, length);
}

float RandomArray(std::span<const float> array) { return RandomElement(array); }
int RandomArray(std::span<const int> array) { return RandomElement(array); }
bool RandomPercent(float probability) { return Random::Value() <= probability; }
bool RandomPercent(int probability) { return RandomRange(0, 100) <= probability; }
int RandomWeight(std::span<const float> weights) { return WeightedIndex(weights); }
int RandomWeight(std::span<const int> weights) { return WeightedIndex(weights); }

std::span<int> RandomSortArray(std::span<int> array) {
  for (int& element : array) std::swap(element, array[RandomRange(0, static_cast<int>(array.size()))]);
  return array;
}

int TruncateToInt(double value) {
  // The cast is undefined outside int's range, so the clamp comes first. It works in double
  // because INT_MAX has no exact float.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

float RoundChina(float value, int digit) {
  const float scale = std::pow(10.0f, static_cast<float>(digit));
  // With one digit, 2.25 becomes 22.5, then 23, and gives 2.3; -2.25 becomes -22.5, then -22, and
  // gives -2.2.
  return std::floor(value * scale + 0.5f) / scale;
}

int RoundChinaToInt(float value) { return TruncateToInt(RoundChina(value, 0)); }
// std::nearbyint follows the current rounding mode, by default to even: 2.5 gives 2 and 3.5 gives
// 4.
int RoundToInt(float value) { return TruncateToInt(std::nearbyint(value)); }
int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }
int FloorToInt(float number) { return TruncateToInt(std::floor(number)); }
int ClampMinMax(int value, int min, int max) { return value < min ? min : std::min(value, max); }

bool Approximately(float a, float b) {
  const float tolerance = kRelativeTolerance * std::max(std::abs(a), std::abs(b));
  // The tiny lower bound lets 0 equal 0, since the relative tolerance is 0 there and the
  // comparison is strict.
  return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

bool IsEqualFloat(float a, float b) { return std::abs(a - b) < EPSILON; }
bool IsEqualFloatRaw(float a, float b) { return std::abs(a - b) < kRawTolerance; }
std::string FloatToF1String(float value) { return TextFormat::ToText(value, "f1"); }
bool IsEvenNumber(int value) { return (value & 1) == 0; }

float AngleToRadian(float angle) { return PI * angle / 180; }
float RadianToAngle(float radian) { return radian * 180 / PI; }
float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
float DistancePow(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b); }
float DistancePow(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b); }
// Opposite directions have the same slope and so the same angle. Equal x gives 90 or -90 through
// an infinite slope, and two equal points give NaN.
float GetAngle(Vec3 from, Vec3 to) { return std::atan((to.y - from.y) / (to.x - from.x)) * 180 * ONE_DIV_PI; }

float GetAngleByDot(Vec3 first, Vec3 second) {
  // Both vectors need a z of 0: the lengths leave z out, but the dot product includes it.
  const float cosine = glm::dot(first, second) / (glm::length(Vec2(first)) * glm::length(Vec2(second)));
  // For parallel vectors, rounding can push the cosine past 1, where it has no angle.
  const float angle = std::acos(std::clamp(cosine, -1.0f, 1.0f)) * kDegreesPerRadian;
  return first.x < second.x ? -angle : angle;
}

Vec3 ApproximateDir(Vec3 dir) {
  if (std::abs(dir.x) > std::abs(dir.z)) return dir.x > 0 ? AxisX : -AxisX;
  // The zero vector also ends here and gives -AxisZ.
  return dir.z > 0 ? AxisZ : -AxisZ;
}

float Normalize(Vec3& vec) {
  const float length = glm::length(vec);
  if (length > 0) vec *= 1 / length;
  return length;
}

Vec3 TryToMoveToPosWithSpeed(Vec3 dest, Vec3 cur, float speed, float time) {
  const bool arrives = glm::distance(dest, cur) <= speed * time;
  // Arriving returns `dest` itself, not a sum that rounding could leave slightly beside it.
  return arrives ? dest : cur + OffsetToMoveToPosWithSpeed(dest, cur, speed, time);
}

Vec3 OffsetToMoveToPosWithSpeed(Vec3 dest, Vec3 cur, float speed, float time) {
  Vec3 direction = dest - cur;
  // `Normalize` has already changed `direction` to unit length, so the remaining stretch is
  // computed anew. At speed 2 and time 1, a distance of 10 gives an offset of length 2, and a
  // distance of 1 gives the whole rest.
  return Normalize(direction) > speed * time ? direction * speed * time : dest - cur;
}

Vec3 GetBetweenPercentPoint(Vec3 start, Vec3 end, float percent) {
  // `percent` is a fraction of 1: over a distance of 10, 0.5 gives the point 5 away from `start`.
  return GetBetweenDistancePoint(start, end, glm::distance(start, end) * percent);
}

Vec3 GetBetweenDistancePoint(Vec3 start, Vec3 end, float distance) {
  Vec3 direction = end - start;
  Normalize(direction);
  return start + direction * distance;
}

float GetTime(Vec3 startPos, Vec3 endPos, float speed) { return glm::distance(startPos, endPos) / speed; }
float GetTime(float length1, float length2, float speed) { return std::abs(length1 - length2) / speed; }
float GetTime(float distance, float speed) { return distance / speed; }

}  // namespace Keltrin::MathUtil
