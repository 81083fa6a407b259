/*
 * Queues raw pointer and key events and runs frames to see where they end up. Handlers registered
 * for a layer may take an event, and what they leave is read by polling. Since handlers and queue
 * are state shared through Input, a Recorder holds its layer for just its own lifetime.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include "tests/support/frames.h"

using namespace Platform;
using namespace Testing;

namespace {

/// Takes presses left of `reach`, and writes down what it is given.
struct Recorder : InputHandler {
  Recorder(InputLayer layer, float reach) : layer(layer), reach(reach) { Input::SetHandler(layer, this); }
  ~Recorder() override { Input::SetHandler(layer, nullptr); }

  bool OnPointerDown(const PointerEvent& event) override {
    // Throws before anything is written down, so a broken press leaves no letter.
    if (fails) throw std::runtime_error("broken button");
    if (event.position.x < reach) heard += 'D';
    return event.position.x < reach;
  }
  void OnPointerMove(const PointerEvent&) override { heard += 'M'; }
  void OnPointerUp(const PointerEvent&) override { heard += 'U'; }
  bool OnKey(Key key) override { return key == Key::Enter; }

  InputLayer layer;
  float reach;
  bool fails = false;
  std::string heard;
};

void Swipe(float fromX, float toX) {
  Input::QueuePointerDown({fromX, 10});
  Input::QueuePointerMove({toX, 10});
  Input::QueuePointerUp({toX, 10});
  RunFrames(2);
}

TEST(Input, TouchStaysWithWhoeverTookItsPress) {
  Recorder ui(InputLayer::UI, 100), world(InputLayer::World, 1000);
  Swipe(50, 500);
  // The press at 50 is within the UI's reach of 100, so the move to 500 still goes to the UI. The
  // second swipe is the mirror image: 500 is refused, and moving to 50 does not win the touch
  // back.
  EXPECT_EQ(ui.heard + "|" + world.heard, "DMU|");
  Swipe(500, 50);
  EXPECT_EQ(ui.heard + "|" + world.heard, "DMU|DMU");
  // A handler that throws must neither break the frame nor let the press fall through to the
  // world.
  ui.fails = true;
  Swipe(50, 50);
  EXPECT_EQ(world.heard, "DMU");
}

TEST(Input, PollingSeesBothHalvesOfATapWithinOneFrame) {
  Input::QueuePointerDown({10, 80});
  Input::QueuePointerUp({15, 70});
  RunFrames();
  EXPECT_EQ(Input::FirstTouch().value().phase, TouchPhase::Began);
  // Queued y counts from the top, polled y from the bottom: 1280 - 80 = 1200. The release at 70
  // becomes 1210, hence the delta of +10.
  EXPECT_EQ(Input::FirstTouch().value().position, Vec2(10, 1200));
  RunFrames();
  EXPECT_EQ(Input::FirstTouch().value().phase, TouchPhase::Ended);
  EXPECT_EQ(Input::FirstTouch().value().delta, Vec2(5, 10));
  RunFrames();
  EXPECT_FALSE(Input::FirstTouch());

  // A release without a press before it makes no touch.
  Input::QueuePointerUp({15, 70});
  RunFrames();
  EXPECT_FALSE(Input::FirstTouch());
}

TEST(Input, KeyThatNobodyTookIsPolledForOneFrame) {
  Recorder ui(InputLayer::UI, 0);
  Input::QueueKey(Key::Enter);
  Input::QueueKey(Key::Back);
  RunFrames();
  EXPECT_FALSE(Input::WasKeyPressed(Key::Enter));
  EXPECT_TRUE(Input::WasKeyPressed(Key::Back));
  RunFrames();
  EXPECT_FALSE(Input::WasKeyPressed(Key::Back));
}

TEST(Input, AQuitLetsGoOfThePointerAndOfWhatIsQueued) {
  Input::QueuePointerDown({10, 80});
  RunFrames();
  // Still queued when the loop shuts down, as no frame runs in between.
  Input::QueueKey(Key::Back);
  FrameLoop::Shutdown();
  FrameLoop::Reset();
  EXPECT_FALSE(Input::IsPointerHeld());
  EXPECT_EQ(Input::PointerPosition(), Vec2(0, 0));
  RunFrames();
  EXPECT_FALSE(Input::WasKeyPressed(Key::Back));
}

}  // namespace
