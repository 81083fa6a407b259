/*
 * Collects raw input in a queue and turns it, once per frame, into handler calls and state that
 * can be polled. The queueing functions just append; a step in the input phase drains the queue in
 * order and offers an event to the handlers, lowest layer first, until one takes it. The layer
 * that takes a press becomes the owner, and the moves and the release that follow go to it alone.
 * The polling functions read the flags, position and delta that the latest drain left in the
 * shared router.
 */
#include "platform/input/input.h"

#include <array>
#include <bitset>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/frame_loop.h"
#include "platform/core/immortal.h"
#include "platform/core/log.h"
#include "platform/device/display.h"

namespace Platform {
namespace {

using Kind = PointerEvent::Kind;

struct WheelTurn {
  Vec2 position;
  float notches;
};
using QueuedEvent = std::variant<PointerEvent, WheelTurn, Key, std::string>;

/// Holds the queue and the state of the pointer, and hands events to the handlers once a frame.
class InputRouter {
 public:
  // The steps look the router up when they run instead of capturing `this`. The assignment at
  // shutdown builds a temporary router, so this constructor runs again then and passes the same
  // two steps to `AddStep`.
  InputRouter() {
    FrameLoop::AddStep(Phase::Input, [] { Immortal<InputRouter>().Deliver(); });
    FrameLoop::AddStep(Phase::Shutdown, [] { Immortal<InputRouter>() = {}; });
  }

  std::array<InputHandler*, 3> handlers{};
  std::vector<QueuedEvent> queue;
  // Empty when nobody took the press. It stays set through the frame of the release, so polling
  // code can still learn there whose touch has just ended.
  std::optional<InputLayer> owner;
  Vec2 position{0, 0};
  Vec2 frameDelta{0, 0};
  bool isHeld = false;
  bool wasPressed = false;
  bool wasReleased = false;
  bool isTextEntryOn = false;
  // One bit per `Key` value, so the enum must not grow beyond 32 entries: `set` and `test` throw
  // past that.
  std::bitset<32> pressedKeys;

 private:
  void Deliver() {
    if (!isHeld) owner.reset();
    wasPressed = wasReleased = false;
    frameDelta = {0, 0};
    pressedKeys.reset();

    // Handlers may queue more; those wait for the next frame.
    const std::size_t queued = queue.size();
    std::size_t delivered = 0;
    // The loop stops at the first event that must wait, and everything behind it waits too, which
    // keeps the order. With Down, Up, Key queued, the first frame delivers Down and the second
    // delivers Up and Key.
    for (; delivered < queued && !MustWait(queue[delivered]); ++delivered) {
      // Moved out before routing, because a handler that queues an event may make the vector
      // reallocate and leave a reference into it dangling.
      const QueuedEvent event = std::move(queue[delivered]);
      std::visit([this](const auto& content) { Route(content); }, event);
    }
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(delivered));
  }

  /// A frame sees at most one press or release, and the pointer stays where that happened.
  bool MustWait(const QueuedEvent& event) const {
    return std::holds_alternative<PointerEvent>(event) && (wasPressed || wasReleased);
  }

  /// The layer of the first handler for which `ask` says yes. One that fails counts as having said so.
  template <class F>
  std::optional<InputLayer> Offer(F&& ask) {
    for (std::size_t layer = 0; layer < handlers.size(); ++layer) {
      if (!handlers[layer]) continue;
      // Starts as true so that a handler that throws, which leaves it untouched, ends the search.
      bool isTaken = true;
      Guarded([&] { isTaken = ask(*handlers[layer]); });
      if (isTaken) return static_cast<InputLayer>(layer);
    }
    return std::nullopt;
  }

  void TellOwner(void (InputHandler::*notice)(const PointerEvent&), const PointerEvent& event) {
    InputHandler* handler = owner ? handlers[static_cast<std::size_t>(*owner)] : nullptr;
    if (handler) Guarded([&] { (handler->*notice)(event); });
  }

  void Route(PointerEvent event) {
    // A second press during a touch, or a release without one, counts as a plain move, so presses
    // and releases strictly alternate and the owner cannot change in mid-touch.
    if (event.kind == Kind::Down && isHeld) event.kind = Kind::Move;
    if (event.kind == Kind::Up && !isHeld) event.kind = Kind::Move;
    const Vec2 previous = std::exchange(position, event.position);
    // A press keeps a zero delta, since the jump to it is no drag. After a press at (50, 50), a
    // move to (53, 54) has the delta (3, 4).
    if (event.kind != Kind::Down) event.delta = position - previous;
    // Runs before `isHeld` changes below, so the last stretch up to a release still counts.
    if (isHeld) frameDelta += event.delta;

    if (event.kind == Kind::Down) {
      isHeld = wasPressed = true;
      owner = Offer([&](InputHandler& handler) { return handler.OnPointerDown(event); });
    } else if (event.kind == Kind::Up) {
      isHeld = false;
      wasReleased = true;
      TellOwner(&InputHandler::OnPointerUp, event);
    } else if (isHeld) {
      TellOwner(&InputHandler::OnPointerMove, event);
    } else {
      Offer([&](InputHandler& handler) { return handler.OnPointerHover(event); });
    }
  }

  void Route(const WheelTurn& turn) {
    Offer([&](InputHandler& handler) { return handler.OnWheel(turn.position, turn.notches); });
  }

  void Route(Key key) {
    if (!Offer([&](InputHandler& handler) { return handler.OnKey(key); })) {
      pressedKeys.set(static_cast<std::size_t>(key));
    }
  }

  void Route(const std::string& text) {
    Offer([&](InputHandler& handler) { return handler.OnText(text); });
  }
};

InputRouter& Router() { return Immortal<InputRouter>(); }

}  // namespace

void Input::SetHandler(InputLayer layer, InputHandler* handler) {
  InputRouter& router = Router();
  const InputHandler* previous = std::exchange(router.handlers.at(static_cast<std::size_t>(layer)), handler);
  // A new handler must not receive the moves of a press that it never saw. Setting the same
  // handler again leaves the touch alone.
  if (previous != handler && router.owner == layer) router.owner.reset();
}

void Input::QueuePointerDown(Vec2 position) {
  Router().queue.emplace_back(PointerEvent{Kind::Down, position});
}
void Input::QueuePointerMove(Vec2 position) {
  Router().queue.emplace_back(PointerEvent{Kind::Move, position});
}
void Input::QueuePointerUp(Vec2 position) { Router().queue.emplace_back(PointerEvent{Kind::Up, position}); }
void Input::QueueWheel(Vec2 position, float notches) {
  Router().queue.emplace_back(WheelTurn{position, notches});
}
void Input::QueueKey(Key key) { Router().queue.emplace_back(key); }
void Input::QueueText(std::string text) { Router().queue.emplace_back(std::move(text)); }

std::optional<Touch> Input::FirstTouch() {
  const InputRouter& router = Router();
  if (!router.isHeld && !router.wasReleased) return std::nullopt;
  // Later lines override earlier ones: a release beats movement, so a frame that drags and lets go
  // reports Ended, with its delta. The y of the delta changes sign because handlers count down
  // from the top and touches count up.
  TouchPhase phase = router.frameDelta == Vec2{0, 0} ? TouchPhase::Stationary : TouchPhase::Moved;
  if (router.wasPressed) phase = TouchPhase::Began;
  if (router.wasReleased) phase = TouchPhase::Ended;
  return Touch{phase, PointerScreenPoint(), {router.frameDelta.x, -router.frameDelta.y}};
}

std::optional<InputLayer> Input::TouchOwner() { return Router().owner; }
bool Input::IsPointerHeld() { return Router().isHeld; }
bool Input::WasPointerPressed() { return Router().wasPressed; }
Vec2 Input::PointerPosition() { return Router().position; }
// On a display 1080 pixels high, a pointer at y = 100 from the top comes out as 980.
Vec2 Input::PointerScreenPoint() { return {Router().position.x, Display::Size().y - Router().position.y}; }
bool Input::WasKeyPressed(Key key) { return Router().pressedKeys.test(static_cast<std::size_t>(key)); }
void Input::SetTextEntry(bool isOn) { Router().isTextEntryOn = isOn; }
bool Input::IsTextEntryOn() { return Router().isTextEntryOn; }

}  // namespace Platform
