#pragma once

#include <optional>
#include <string>

#include "platform/core/math.h"

namespace Platform {

enum class Key { Back, Home, Enter, Backspace, Delete, Tab, Left, Right, LineStart, LineEnd };

/// The one pointer: the mouse with its left button, or the first finger.
struct PointerEvent {
  enum class Kind { Down, Move, Up };

  Kind kind = Kind::Move;
  Vec2 position{0, 0};  ///< screen pixels from the top left; outside the screen during a long drag
  Vec2 delta{0, 0};     ///< since the previous event
};

/// A receiver of input. Whoever takes a press gets its moves and its release, and nobody else does.
class InputHandler {
 public:
  virtual ~InputHandler() = default;

  /// True takes the touch.
  virtual bool OnPointerDown(const PointerEvent& event) = 0;
  virtual void OnPointerMove(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  /// The pointer moved while not pressed. True hides that from the handlers behind.
  virtual bool OnPointerHover(const PointerEvent&) { return false; }
  /// `notches` is positive away from the player. True takes the turn.
  virtual bool OnWheel(Vec2 /*position*/, float /*notches*/) { return false; }
  /// Repeats while the key is held. True takes the key.
  virtual bool OnKey(Key) { return false; }
  /// Typed or pasted UTF-8. True takes the text.
  virtual bool OnText(const std::string&) { return false; }
};

/// Handlers are asked in this order.
enum class InputLayer { Console, UI, World };

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0, 0};  ///< screen pixels from the BOTTOM left, as cameras take them
  Vec2 delta{0, 0};     ///< since the last frame, y up
};

/// Raw input. Events are queued, by the window or by a test, and delivered at the start of the next
/// frame. A release waits for the frame after its press, so code that polls sees even the quickest tap.
struct Input {
  /// Null removes the layer's handler; a handler must do that before it goes.
  static void SetHandler(InputLayer layer, InputHandler* handler);

  // Positions are screen pixels from the top left.
  static void QueuePointerDown(Vec2 position);
  static void QueuePointerMove(Vec2 position);
  static void QueuePointerUp(Vec2 position);
  static void QueueWheel(Vec2 position, float notches);
  static void QueueKey(Key key);
  static void QueueText(std::string text);

  /// The touch of this frame, whoever took it, from the frame of its press to that of its release.
  static std::optional<Touch> FirstTouch();
  /// The layer that took that touch.
  static std::optional<InputLayer> TouchOwner();
  static bool IsPointerHeld();
  static bool WasPointerPressed();
  /// Screen pixels from the top left.
  static Vec2 PointerPosition();
  /// Screen pixels from the bottom left, as cameras take them.
  static Vec2 PointerScreenPoint();
  /// In this frame, and taken by no handler. The Escape key is `Back`.
  static bool WasKeyPressed(Key key);

  /// While on, the window takes typing and an input method may show itself.
  static void SetTextEntry(bool isOn);
  static bool IsTextEntryOn();
};

}  // namespace Platform
