/*
 * Swims a fish to and fro across the view, one leg at a time. Init takes the settings and picks a
 * random direction and a place part way along a leg; after that each update moves the fish towards
 * m_endPos, and on arrival the next leg begins the other way. A near fish stops updating while out
 * of view, and the time it missed is made good before it wakes.
 */
#include "app/game/world/fish_move_behaviour.h"

#include "app/game/world/game_play_world.h"
#include "framework/util/math_util.h"

namespace GamePlay {

void FishMoveMBehaviour::Init(const FishEntity& fish) {
  constexpr std::array kVerticalOffsets = {0.8f, 0.0f, -0.8f};
  constexpr float kFarMoveOffset = 1;
  const float halfView = GamePlayWorld::Instance->screenHalfSize.x;
  if (fish.fishProperty.effect) m_glow = fish.fishProperty.effect->GetComponent<RotateEffectMBehaviour>();
  SetConfig(fish.fishProperty.depth, 0, fish.fishProperty.isFar, fish.config.fishConfig);
  m_isVisible = m_moveType == MoveType::Far || fish.go.spriteRenderer->IsVisible();
  OnVisibleChange();
  m_width = fish.go.spriteRenderer->Size().x;
  m_screenHalfX = halfView + (m_moveType == MoveType::Far ? kFarMoveOffset : 0);
  m_baseHeight = -kHalfCitySize - static_cast<float>(m_fishDepth);
  m_verticalOffset = MathUtil::RandomArray(kVerticalOffsets);
  InitPos(2 * halfView);
  if (m_fishVO->fishType == FishType::Box) SetEnabled(false);
}

void FishMoveMBehaviour::SetConfig(int fishDepth, int number, bool isFar, const VORef<FishVO>& fishVO) {
  m_fishDepth = fishDepth;
  m_number = number;
  m_moveType = isFar ? MoveType::Far : MoveType::Near;
  m_fishVO = fishVO;
  m_speed = fishVO->speed;
}

float FishMoveMBehaviour::LegStartX() const {
  // With a half view of 5 and a width of 2, a near fish heading right goes from -3 to 5, so its
  // whole picture stays in view. A far one, with m_screenHalfX at 6, goes from -6 to 8 and is out
  // of view at both ends.
  return Heading() * ((m_moveType == MoveType::Far ? 0 : m_width) - m_screenHalfX);
}
float FishMoveMBehaviour::LegEndX() const {
  return Heading() * (m_screenHalfX + (m_moveType == MoveType::Far ? m_width : 0));
}

void FishMoveMBehaviour::InitPos(float screenWidth) {
  m_initDireType = m_currDireType = MathUtil::RandomBool() ? DireType::Right : DireType::Left;
  BeginLeg();
  const float x = MathUtil::RandomRange(LegStartX(), LegEndX());
  const Vec3 start{x, m_baseHeight + m_verticalOffset * std::abs(x) / screenWidth, 0};
  Object().SetLocalPosition(start);
  // m_legTime stays 0 for a fish without speed, and RefreshOfflinePos then leaves it alone.
  if (m_speed <= 0) return;
  m_legTime = glm::distance(Vec3(LegStartX(), m_baseHeight, 0), m_endPos) / m_speed;
  // It starts part way along, as if it had swum there: a fish that leaves the view before it has gone far
  // comes back at its own place in the leg, not at its fellows'.
  m_timeInLeg = std::abs(x - LegStartX()) / m_speed;
}

void FishMoveMBehaviour::BeginLeg() {
  m_timeInLeg = 0;
  m_endPos = {LegEndX(), m_baseHeight + (m_currDireType == m_initDireType ? m_verticalOffset : 0), 0};
  Object().SetLocalPosition({LegStartX(), Object().LocalPosition().y, 0});
  Object().SetLocalScale({Heading(), 1, 1});
}

void FishMoveMBehaviour::SwimFor(float seconds) {
  const Vec3 position = Object().LocalPosition();
  const float distance = glm::distance(position, m_endPos);
  const float step = m_speed * seconds;
  m_timeInLeg += seconds;
  // Landing on m_endPos exactly matters, because OnUpdate finds the end of a leg by plain
  // equality. It also keeps a zero distance out of the division.
  Object().SetLocalPosition(step >= distance ? m_endPos : glm::mix(position, m_endPos, step / distance));
}

void FishMoveMBehaviour::OnVisibleChange() {
  if (m_isVisible && m_exitTime) RefreshOfflinePos();
  // A resting fish costs the frame nothing: the scene passes it by until a notice wakes it.
  SetIdle(!m_isVisible);
  if (m_glow) m_glow->SetVisible(m_isVisible);
}

void FishMoveMBehaviour::OnUpdate() {
  SwimFor(Clock::DeltaTime());
  if (Object().LocalPosition() == m_endPos) MoveChangeDire();
}

void FishMoveMBehaviour::MoveChangeDire() {
  m_currDireType = m_currDireType == DireType::Right ? DireType::Left : DireType::Right;
  BeginLeg();
}

// A far fish swims all the time, and a box fish never.
void FishMoveMBehaviour::OnBecameVisible() {
  if (m_moveType == MoveType::Far || !IsEnabled()) return;
  m_isVisible = true;
  if (m_exitTime) m_offlineTime = Clock::Time() - *m_exitTime;
  OnVisibleChange();
}

void FishMoveMBehaviour::OnBecameInvisible() {
  if (m_moveType == MoveType::Far || !IsEnabled()) return;
  m_exitTime = Clock::Time();
  m_isVisible = false;
  OnVisibleChange();
}

void FishMoveMBehaviour::RefreshOfflinePos() {
  if (m_legTime <= 0) return;
  const double swum = m_offlineTime + m_timeInLeg;
  // With legs of 4 seconds, a fish 1 second into its leg and away for 5 has swum 6: 6 / 4 rounds
  // up to 2, which is even, so it turns and swims 2 seconds of the way back. Had it swum 9, the
  // odd 3 would keep its direction.
  if (std::fmod(std::ceil(swum / m_legTime), 2) == 0) {
    MoveChangeDire();
  } else {
    BeginLeg();
  }
  SwimFor(static_cast<float>(std::fmod(swum, m_legTime)));
}

}  // namespace GamePlay
