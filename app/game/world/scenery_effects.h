#pragma once

#include "app/prelude.h"
#include "platform/core/clock.h"
#include "platform/render/sprite_renderer.h"

namespace GamePlay {

/// Bobs its object up and down about where it stood, while it is in view.
class FloatingEffectMBehaviour : public Platform::Component {
 public:
  enum class MathType { Cos = 1, Sin = 2 };

  float perRadian = 0.02f;  ///< Each frame.
  float radius = 0.09f;
  MathType mathType = MathType::Cos;

 private:
  void OnCreate() override { m_oldLocalPosition = Object().LocalPosition(); }
  void OnBecameVisible() override { m_isVisible = true; }
  void OnBecameInvisible() override { m_isVisible = false; }
  void OnUpdate() override {
    if (!m_isVisible) return;
    m_radian += perRadian;
    const auto wave = static_cast<float>(mathType == MathType::Cos ? std::cos(m_radian) : std::sin(m_radian));
    Object().SetLocalPosition(m_oldLocalPosition + Vec3(0, radius * wave, 0));
  }

  Vec3 m_oldLocalPosition{0, 0, 0};
  double m_radian = 0;
  bool m_isVisible = true;
};

/// Spins a fish's glow while the fish is in view.
class RotateEffectMBehaviour : public Platform::Component {
 public:
  /// A hidden glow is idle: the scene passes it by until it shows again.
  RotateEffectMBehaviour() { SetIdle(true); }
  void SetVisible(bool isVisible) {
    m_isVisible = isVisible;
    SetIdle(!isVisible);
    Object().GetComponent<SpriteRenderer>()->SetEnabled(isVisible);
  }
  void CloneOnto(SceneObject& copy) const override { copy.AddComponent<RotateEffectMBehaviour>(); }

 private:
  void OnUpdate() override {
    constexpr float kDegreesPerSecond = 60;
    if (m_isVisible)
      Object().SetLocalEuler({0, 0, Object().LocalEuler().z + kDegreesPerSecond * Clock::DeltaTime()});
  }

  bool m_isVisible = false;
};

}  // namespace GamePlay
