#pragma once

#include "app/game/world/entities.h"
#include "app/game/world/scenery_effects.h"

namespace GamePlay {

/// Swims a fish from one side of the screen to the other and back. A near fish rests while it is out of view,
/// and comes back where it would have been had it swum on.
class FishMoveMBehaviour : public Platform::Component {
 public:
  void Init(const FishEntity& fish);

 private:
  void OnUpdate() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

  /// Only a moving fish is updated each frame; its glow shows while it moves.
  void SetMoving(bool moving);
  void InitPos(float screenWidth);
  void RefreshOfflinePos(double offlineTime);
  /// Puts the fish at the start of a leg in its current direction, at its current height.
  void BeginLeg();
  void SwimFor(float seconds);
  /// Of the nose, which is the picture's pivot.
  float LegStartX() const;
  float LegEndX() const;

  Handle<RotateEffectMBehaviour> m_glow;
  bool m_isFar = false;
  float m_speed = 0;
  float m_width = 0;
  float m_screenHalfX = 0;
  float m_baseHeight = 0;
  float m_verticalOffset = 0;  ///< The rise of the legs that go in the first direction.
  float m_firstDirection = 1;  ///< 1 is right and -1 left.
  float m_direction = 1;
  Vec3 m_endPos{0, 0, 0};
  float m_legTime = 0;
  float m_timeInLeg = 0;
  std::optional<double> m_exitTime;
};

}  // namespace GamePlay
