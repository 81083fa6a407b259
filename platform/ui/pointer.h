#pragma once

#include <vector>

#include "platform/input/input.h"
#include "platform/ui/list.h"

namespace Gui {

/// Turns the raw input into presses, clicks, scrolling and typing. A touch becomes either a click or the drag
/// of one list, never both.
class Pointer : public InputHandler {
 public:
  bool OnPointerDown(const PointerEvent& event) override;
  void OnPointerMove(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  bool OnPointerHover(const PointerEvent& event) override;
  bool OnWheel(Vec2 position, float notches) override;
  bool OnKey(Key key) override;
  bool OnText(const std::string& text) override;

 private:
  /// The nearest list around the element that can scroll along the axis, or along any when that is negative.
  static Handle<List> ScrollableAround(Handle<Element> element, int axis);
  void SetPressed(bool isPressed);

  std::vector<Handle<Element>>
      m_pressed;  ///< The element hit and its ancestors; empty once no click can follow.
  Handle<Element> m_touched;
  Handle<List> m_dragged;
  Vec2 m_lastPoint{0, 0};  ///< Of the press, until a drag begins; in screen pixels.
};

}  // namespace Gui
