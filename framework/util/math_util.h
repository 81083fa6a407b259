#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "framework/prelude.h"

/// Random draws, rounding and movement helpers. All chance comes from the platform's seeded generator.
/// Dividing by a zero speed or length gives an infinity or NaN, unchecked.
namespace Keltrin::MathUtil {

inline constexpr Vec3 AxisX{1, 0, 0};
inline constexpr Vec3 AxisY{0, 1, 0};
inline constexpr Vec3 AxisZ{0, 0, 1};
inline constexpr Vec3 XYZ1{1, 1, 1};
inline constexpr Vec2 AxisX2D{1, 0};
inline constexpr Vec2 AxisY2D{0, 1};
inline constexpr float PI = 3.1415927f;
inline constexpr float ONE_DIV_PI = 0.31830987f;
inline constexpr float COS_15 = 0.9659258f;
inline constexpr float COS_20 = 0.9396926f;
inline constexpr float COS_30 = 0.8660254f;
inline constexpr float COS_35 = 0.81915206f;
inline constexpr float COS_45 = 0.70710677f;
inline constexpr float COS_60 = 0.49999997f;
inline constexpr float COS_75 = 0.25881907f;
inline constexpr float EPSILON = 0.001f;

// Random draws

/// `end` is left out; `begin` when the two are equal.
int RandomRange(int begin, int end);
/// Both ends are included, and may come in either order.
float RandomRange(float begin, float end);
float RandomZeroOne();
bool RandomBool();
/// Uniform inside the unit circle, and inside the unit sphere.
Vec2 RandomVector2();
Vec3 RandomVector3();
/// -1 for length 0.
int RandomIndex(int length);
/// An empty array throws std::out_of_range.
float RandomArray(std::span<const float> array);
int RandomArray(std::span<const int> array);
/// The chance as a fraction of 1.
bool RandomPercent(float probability);
/// Succeeds `probability` + 1 times in a hundred.
bool RandomPercent(int probability);

/// An index drawn in proportion to its weight; -1 when no weight is positive, and for floats in the rare case
/// that the draw lands exactly on the sum.
int RandomWeight(std::span<const float> weights);
int RandomWeight(std::span<const int> weights);

/// The key of a pair drawn by its weight; a default key when none is drawn.
template <class Key, class Weight>
Key RandomWeight(const std::vector<std::pair<Key, Weight>>& pairs) {
  std::vector<Weight> weights;
  for (const auto& pair : pairs) weights.push_back(pair.second);
  const int index = RandomWeight(weights);
  return index < 0 ? Key{} : pairs[index].first;
}

/// Shuffles in place.
std::span<int> RandomSortArray(std::span<int> array);

/// A new list in random order: each element goes in at a drawn place, the end included. The draws come from
/// the shared seeded generator like every other, not from a clock, so a run started with a seed repeats.
template <class T>
std::vector<T> RandomSortList(const std::vector<T>& list) {
  std::vector<T> shuffled;
  for (const T& item : list) {
    shuffled.insert(shuffled.begin() + RandomRange(0, static_cast<int>(shuffled.size()) + 1), item);
  }
  return shuffled;
}

// Rounding and comparison

/// Cuts toward zero. What lies beyond the type's range gives its nearest end, and NaN gives 0.
int TruncateToInt(double value);
/// Halves go up, toward plus infinity.
float RoundChina(float value, int digit);
int RoundChinaToInt(float value);
/// Halves go to the even neighbour.
int RoundToInt(float value);
int CeilToInt(float value);
int FloorToInt(float number);
int ClampMinMax(int value, int min, int max);
/// Within a millionth of the larger one.
bool Approximately(float a, float b);
/// Closer than 0.001, and closer than 0.05.
bool IsEqualFloat(float a, float b);
bool IsEqualFloatRaw(float a, float b);
std::string FloatToF1String(float value);
bool IsEvenNumber(int value);

// Angles, in degrees, and vectors

float AngleToRadian(float angle);
float RadianToAngle(float radian);
float Distance(Vec2 a, Vec2 b);
/// The squared distance.
float DistancePow(Vec2 a, Vec2 b);
float DistancePow(Vec3 a, Vec3 b);
/// The slope of the line in the x-y plane, from -90 to 90.
float GetAngle(Vec3 from, Vec3 to);
/// The angle between two vectors of the x-y plane; negative when the first has the smaller x.
float GetAngleByDot(Vec3 first, Vec3 second);
/// The nearest of the four horizontal axis directions; ties go to z.
Vec3 ApproximateDir(Vec3 dir);
/// Gives the old length; the zero vector stays as it is.
float Normalize(Vec3& vec);

/// Where a move toward `dest` ends without passing it, and the offset of that move.
Vec3 TryToMoveToPosWithSpeed(Vec3 dest, Vec3 cur, float speed, float time);
Vec3 OffsetToMoveToPosWithSpeed(Vec3 dest, Vec3 cur, float speed, float time);

/// Neither is clamped to the stretch between the two points.
Vec3 GetBetweenPercentPoint(Vec3 start, Vec3 end, float percent);
Vec3 GetBetweenDistancePoint(Vec3 start, Vec3 end, float distance);

float GetTime(Vec3 startPos, Vec3 endPos, float speed);
float GetTime(float length1, float length2, float speed);
float GetTime(float distance, float speed);

}  // namespace Keltrin::MathUtil
