#pragma once

#include "app/game/world/entities.h"
#include "app/game/world/scenery_effects.h"

namespace GamePlay {

/// Swims a fish from one side of the screen to the other and back. A near fish rests while it is out of view,
/// and comes back where it would have been had it swum on.
class FishMoveMBehaviour : public Platform::Component {
 public:
  enum class DireType { Left = 0, Right = 1 };
  /// A far fish swims out of the view at each end, and never rests.
  enum class MoveType { Near = 0, Far = 1 };

  void Init(const FishEntity& fish);
  /// Takes the fish's band, its record and the record's speed, and whether it swims far.
  void SetConfig(int fishDepth, int number, bool isFar, const VORef<FishVO>& fishVO);

 private:
  void OnUpdate() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

  /// Only a moving fish is updated each frame; its glow shows while it moves.
  void OnVisibleChange();
  void InitPos(float screenWidth);
  /// Turns at the end of a leg.
  void MoveChangeDire();
  /// Puts the fish where it would be after swimming on for the time it was out of view.
  void RefreshOfflinePos();
  /// Puts the fish at the start of a leg in its current direction, at its current height.
  void BeginLeg();
  void SwimFor(float seconds);
  /// Of the nose, which is the picture's pivot.
  float LegStartX() const;
  float LegEndX() const;
  /// 1 to the right, -1 to the left.
  float Heading() const { return m_currDireType == DireType::Right ? 1.0f : -1.0f; }

  Handle<RotateEffectMBehaviour> m_glow;
  MoveType m_moveType = MoveType::Near;
  bool m_isVisible = false;
  int m_fishDepth = 0;
  int m_number = 0;  ///< Always 0.
  VORef<FishVO> m_fishVO;
  float m_speed = 0;
  float m_width = 0;
  float m_screenHalfX = 0;
  float m_baseHeight = 0;
  float m_verticalOffset = 0;  ///< The rise of the legs that go in the first direction.
  DireType m_initDireType = DireType::Right;
  DireType m_currDireType = DireType::Right;
  Vec3 m_endPos{0, 0, 0};
  float m_legTime = 0;
  float m_timeInLeg = 0;
  std::optional<double> m_exitTime;
  double m_offlineTime = 0;
};

}  // namespace GamePlay
