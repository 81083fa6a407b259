/*
 * Hands over two addresses and a clipboard text, then checks that only the web address is recorded
 * and that shutdown and reset clear both.
 */
#include "platform/device/desktop.h"

#include <gmock/gmock.h>

#include "platform/core/frame_loop.h"
#include "tests/support/log_capture.h"

namespace Platform {
namespace {

using testing::ElementsAre;

TEST(Desktop, RecordsOnlyWebAddressesAndForgetsWhatItWasHandedAtAQuit) {
  Testing::LogCapture log;
  Desktop::OpenWebPage("https://brineluck.example/a");
  Desktop::OpenWebPage("file:///etc/passwd");
  Desktop::SetClipboardText("CODE42");
  EXPECT_THAT(Desktop::OpenedWebPages(), ElementsAre("https://brineluck.example/a"));
  EXPECT_EQ(Desktop::ClipboardText(), "CODE42");
  // The refused file address accounts for the one error; the other two calls log none.
  EXPECT_EQ(log.errors.size(), 1u);

  FrameLoop::Shutdown();
  FrameLoop::Reset();
  EXPECT_THAT(Desktop::OpenedWebPages(), testing::IsEmpty());
  EXPECT_EQ(Desktop::ClipboardText(), "");
}

}  // namespace
}  // namespace Platform
