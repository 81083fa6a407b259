#pragma once

#include <memory>
#include <vector>

#include "framework/prelude.h"
#include "platform/scene/scene_object.h"

namespace Keltrin {

/// A smooth curve through keys that stand in the order of their times. It holds its value beyond both ends.
struct AnimationCurve {
  struct Key {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
  };

  std::vector<Key> keys;

  float Evaluate(float time) const;
};

struct ShakePositionData {
  /// From the shake's progress, 0 to 1, to a signed share of its magnitude.
  AnimationCurve shakeCurve{{{0, 0}, {1, 1}}};
};

/// Moves its object along a direction by a curve, and back to exactly where it was.
class ShakePosition : public Component {
 public:
  std::shared_ptr<const ShakePositionData> shakeData;
  Vec3 direction{1, 0, 0};  ///< In the object's own axes.
  float duration = 0.5f;
  float magnitude = 0.5f;  ///< World units at the curve's value 1.
  bool isInShake = false;

  /// Does nothing without `shakeData`, during a shake, or while the component is not running.
  void Shake();

 protected:
  void OnDisable() override;

 private:
  Routine RunShake(std::shared_ptr<const ShakePositionData> data);
  void ReturnToRest();

  Vec3 m_restPosition{0, 0, 0};
};

}  // namespace Keltrin
