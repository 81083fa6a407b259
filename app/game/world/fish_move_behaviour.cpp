#include "app/game/world/fish_move_behaviour.h"

#include "app/game/world/game_play_world.h"
#include "framework/util/math_util.h"

namespace GamePlay {

void FishMoveMBehaviour::Init(const FishEntity& fish) {
  constexpr std::array kVerticalOffsets = {0.8f, 0.0f, -0.8f};
  constexpr float kFarMoveOffset = 1;
  const float halfView = GamePlayWorld::Instance->screenHalfSize.x;
  if (fish.fishProperty.effect) m_glow = fish.fishProperty.effect->GetComponent<RotateEffectMBehaviour>();
  m_isFar = fish.fishProperty.isFar;
  SetMoving(m_isFar || fish.go.spriteRenderer->IsVisible());
  m_speed = fish.config.fishConfig->speed;
  m_width = fish.go.spriteRenderer->Size().x;
  m_screenHalfX = halfView + (m_isFar ? kFarMoveOffset : 0);
  m_baseHeight = -kHalfCitySize - static_cast<float>(fish.fishProperty.depth);
  m_verticalOffset = MathUtil::RandomArray(kVerticalOffsets);
  InitPos(2 * halfView);
  if (fish.config.fishConfig->fishType == FishType::Box) SetEnabled(false);
}

float FishMoveMBehaviour::LegStartX() const {
  return m_direction * ((m_isFar ? 0 : m_width) - m_screenHalfX);
}
float FishMoveMBehaviour::LegEndX() const { return m_direction * (m_screenHalfX + (m_isFar ? m_width : 0)); }

void FishMoveMBehaviour::InitPos(float screenWidth) {
  m_firstDirection = m_direction = MathUtil::RandomBool() ? 1 : -1;
  BeginLeg();
  const float x = MathUtil::RandomRange(LegStartX(), LegEndX());
  const Vec3 start{x, m_baseHeight + m_verticalOffset * std::abs(x) / screenWidth, 0};
  Object().SetLocalPosition(start);
  if (m_speed <= 0) return;
  m_legTime = glm::distance(Vec3(LegStartX(), m_baseHeight, 0), m_endPos) / m_speed;
  // It starts part way along, as if it had swum there: a fish that leaves the view before it has gone far
  // comes back at its own place in the leg, not at its fellows'.
  m_timeInLeg = std::abs(x - LegStartX()) / m_speed;
}

void FishMoveMBehaviour::BeginLeg() {
  m_timeInLeg = 0;
  m_endPos = {LegEndX(), m_baseHeight + (m_direction == m_firstDirection ? m_verticalOffset : 0), 0};
  Object().SetLocalPosition({LegStartX(), Object().LocalPosition().y, 0});
  Object().SetLocalScale({m_direction, 1, 1});
}

void FishMoveMBehaviour::SwimFor(float seconds) {
  const Vec3 position = Object().LocalPosition();
  const float distance = glm::distance(position, m_endPos);
  const float step = m_speed * seconds;
  m_timeInLeg += seconds;
  Object().SetLocalPosition(step >= distance ? m_endPos : glm::mix(position, m_endPos, step / distance));
}

void FishMoveMBehaviour::SetMoving(bool moving) {
  // A resting fish costs the frame nothing: the scene passes it by until a notice wakes it.
  SetIdle(!moving);
  if (m_glow) m_glow->SetVisible(moving);
}

void FishMoveMBehaviour::OnUpdate() {
  SwimFor(Clock::DeltaTime());
  if (Object().LocalPosition() != m_endPos) return;
  m_direction = -m_direction;
  BeginLeg();
}

void FishMoveMBehaviour::OnBecameVisible() {
  if (m_isFar || !IsEnabled()) return;
  if (m_exitTime) RefreshOfflinePos(Clock::Time() - *m_exitTime);
  SetMoving(true);
}

void FishMoveMBehaviour::OnBecameInvisible() {
  if (m_isFar || !IsEnabled()) return;
  m_exitTime = Clock::Time();
  SetMoving(false);
}

void FishMoveMBehaviour::RefreshOfflinePos(double offlineTime) {
  if (m_legTime <= 0) return;
  const double swum = offlineTime + m_timeInLeg;
  if (std::fmod(std::ceil(swum / m_legTime), 2) == 0) m_direction = -m_direction;
  BeginLeg();
  SwimFor(static_cast<float>(std::fmod(swum, m_legTime)));
}

}  // namespace GamePlay
