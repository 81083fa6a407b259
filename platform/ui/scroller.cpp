#include "platform/ui/scroller.h"

#include <algorithm>
#include <cmath>

namespace Gui {
namespace {

constexpr float kOverdragShare = 0.35f;  ///< How much of a drag past an end is followed.
constexpr float kGlideRate = 8;          ///< Per second: the way left shrinks by this exponent.
constexpr float kCoastSeconds = 0.25f;   ///< A fling goes as far as its speed would carry it in this time.
constexpr float kVelocityBlend = 0.4f;
constexpr float kRestDistance = 0.5f;
constexpr float kWheelDistance = 120;
constexpr float kPageTurnShare = 0.2f;  ///< Of a page: a shorter swipe falls back.

}  // namespace

float Scroller::Clamped(float position) const { return std::clamp(position, 0.0f, m_range); }

void Scroller::SetRange(float range, float page) {
  m_range = std::max(range, 0.0f);
  m_page = page;
  m_target = Clamped(m_target);
  if (m_state == State::Resting) m_position = Clamped(m_position);
}

void Scroller::JumpTo(float position) {
  m_position = m_target = Clamped(position);
  m_state = State::Resting;
}

void Scroller::GlideTo(float position) {
  m_target = Clamped(m_page > 0 ? std::round(position / m_page) * m_page : position);
  m_state = State::Gliding;
}

void Scroller::BeginDrag() {
  m_state = State::Dragged;
  m_dragStart = m_lastFramePosition = m_position;
  m_velocity = 0;
}

void Scroller::DragBy(float distance) {
  if (m_state != State::Dragged) return;
  // Measured on the finger's own way, so that the stretch at an end does not depend on the size of its steps.
  const float inside = Clamped(m_position);
  const float finger = inside + (m_position - inside) / kOverdragShare + distance;
  m_position = Clamped(finger) + (finger - Clamped(finger)) * kOverdragShare;
}

void Scroller::EndDrag() {
  if (m_state != State::Dragged) return;
  const float coasted = m_position + m_velocity * kCoastSeconds;
  if (m_page <= 0) return GlideTo(coasted);
  const float swipe = coasted - m_dragStart;
  GlideTo(m_dragStart + (std::abs(swipe) > m_page * kPageTurnShare ? std::copysign(m_page, swipe) : 0));
}

void Scroller::Nudge(float notches) {
  if (m_state == State::Dragged) return;
  const float from = m_state == State::Gliding ? m_target : m_position;
  GlideTo(from + (m_page > 0 ? std::copysign(m_page, notches) : notches * kWheelDistance));
}

void Scroller::Advance(float seconds) {
  if (seconds <= 0) return;
  if (m_state == State::Dragged) {
    m_velocity = std::lerp(m_velocity, (m_position - m_lastFramePosition) / seconds, kVelocityBlend);
    m_lastFramePosition = m_position;
  } else if (m_state == State::Gliding) {
    m_position = std::lerp(m_target, m_position, std::exp(-kGlideRate * seconds));
    if (std::abs(m_target - m_position) < kRestDistance) JumpTo(m_target);
  }
}

}  // namespace Gui
