#pragma once

namespace Gui {

/// The motion of scrolling along one axis: it follows a drag, coasts, stretches at the ends and settles.
/// Positions run from 0 to the range, in design pixels.
class Scroller {
 public:
  float Position() const { return m_position; }
  float Range() const { return m_range; }
  /// `page` is the distance between the places at which it may rest; 0 for anywhere.
  void SetRange(float range, float page);

  void JumpTo(float position);
  void BeginDrag();
  void DragBy(float distance);
  void EndDrag();
  /// Glides by notches of a wheel: a page each, or a fixed distance.
  void Nudge(float notches);

  bool IsMoving() const { return m_state != State::Resting; }
  void Advance(float seconds);

 private:
  enum class State { Resting, Dragged, Gliding };

  float Clamped(float position) const;
  void GlideTo(float position);

  State m_state = State::Resting;
  float m_position = 0;
  float m_range = 0;
  float m_page = 0;
  float m_target = 0;
  float m_dragStart = 0;
  float m_lastFramePosition = 0;
  float m_velocity = 0;  ///< Pixels a second, smoothed over the last frames of the drag.
};

}  // namespace Gui
