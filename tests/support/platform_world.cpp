/*
 * Puts the platform's global state back to its starting values, and has the test runner call a
 * given reset after each test. The running world is taken down first, and the services it may
 * still use are reset after that.
 */
#include "tests/support/platform_world.h"

#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/core/frame_loop.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/debug/quality.h"
#include "platform/device/crash_reporter.h"
#include "platform/device/data_folder.h"
#include "platform/device/device_info.h"
#include "platform/device/display.h"
#include "platform/device/haptics.h"
#include "platform/net/network.h"
#include "platform/ui/stage.h"

namespace Testing {
namespace {

class ResetAfterEach : public testing::EmptyTestEventListener {
 public:
  explicit ResetAfterEach(std::function<void()> reset) : m_reset(std::move(reset)) {}
  void OnTestEnd(const testing::TestInfo&) override { m_reset(); }

 private:
  std::function<void()> m_reset;
};

}  // namespace

void ResetPlatformWorld() {
  using namespace Platform;
  // A test that quit by itself may have made more since.
  if (FrameLoop::IsShuttingDown()) FrameLoop::Reset();
  // This comes before the data folder closes and the settings change, since components hear the
  // quit here and may still read or store something.
  FrameLoop::Shutdown();
  Gui::Stage::Reset();
  FrameLoop::Reset();

  DataFolder::Close();
  Random::Seed(1);
  Display::Reset();
  Display::SetDpi(0);
  Quality::SetLevel(Quality::kHighest);
  Network::Config() = {};
  Audio::History().clear();
  Haptics::motor.Clear();
  CrashReporter::Get() = {};
  DeviceInfo::Graphics() = {};
  DeviceInfo::Reachability() = DeviceInfo::NetworkReachability::LocalArea;
  Log::SetEnabled(true);
  Log::SetFilter(LogLevel::Info);
  Log::SetTerminalLevel(LogLevel::Warning);
}

void ResetAfterEachTest(std::function<void()> reset) {
  // The listener list takes ownership of what is appended and deletes it, so nothing here has to
  // keep the pointer.
  testing::UnitTest::GetInstance()->listeners().Append(new ResetAfterEach(std::move(reset)));
}

}  // namespace Testing
