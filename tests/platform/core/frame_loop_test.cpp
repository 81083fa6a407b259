/*
 * Changes the clock and asks for a quit, then checks that a reset brings back the starting values
 * and that a second run works.
 */
#include "platform/core/frame_loop.h"

#include <gtest/gtest.h>

#include "platform/core/clock.h"
#include "platform/scene/scene.h"
#include "tests/support/frames.h"

namespace Platform {
namespace {

TEST(FrameLoop, AResetAfterAQuitRunsAgainAsANewProcessWould) {
  Clock::SetTimeScale(0.5f);
  Clock::UseVirtualWallTime(1000);
  Testing::RunSeconds(1);
  FrameLoop::RequestQuit(4);
  FrameLoop::Shutdown();

  FrameLoop::Reset();
  EXPECT_FALSE(FrameLoop::IsQuitRequested() || FrameLoop::IsShuttingDown());
  EXPECT_EQ(FrameLoop::ExitCode(), 0);
  EXPECT_EQ(Clock::FrameCount(), 0);
  EXPECT_EQ(Clock::Time(), 0);
  EXPECT_EQ(Clock::UnscaledTime(), 0);
  EXPECT_EQ(Clock::TimeScale(), 1);
  // The virtual wall time began at 1000, so a value this large can only come from the real clock.
  EXPECT_GT(Clock::WallTime(), 1.5e9);

  const auto object = SceneObject::Create("second run");
  Testing::RunFrames(2);
  EXPECT_EQ(Clock::FrameCount(), 2);
  EXPECT_NEAR(Clock::Time(), 2 * Testing::kFrame, 1e-9);
  FrameLoop::Shutdown();
  // Shutdown destroys the scene's objects, which the handle shows by reading null.
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace Platform
