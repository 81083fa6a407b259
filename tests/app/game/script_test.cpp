#include "tools/playtest/script.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "tests/support/log_capture.h"

namespace ProjectApp {
namespace {

// A script answers for the errors of its own run, whatever the process logged before it began.
TEST(Script, AnswersOnlyForTheErrorsLoggedSinceItBegan) {
  const Testing::LogCapture log;
  Log::Error("before the script");
  Playtest::Session game({});
  Playtest::Script script(game, 1);
  EXPECT_NO_THROW(script.CheckErrors());
  EXPECT_NO_THROW(script.Run("expect-errors 0"));

  Log::Error("during the script");
  EXPECT_THROW(script.CheckErrors(), std::runtime_error);
  EXPECT_NO_THROW(script.Run("expect-errors 1"));
  EXPECT_NO_THROW(script.CheckErrors());
}

}  // namespace
}  // namespace ProjectApp
