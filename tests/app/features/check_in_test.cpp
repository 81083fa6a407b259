#include <gmock/gmock.h>

#include "app/shell/common_ui_config.h"
#include "tests/app/shell/shell_fixture.h"

namespace ProjectApp {
namespace {

/// The game on a server whose login leaves the player without a check-in record, with the check-in switched
/// on.
class CheckInWithoutItsRecord : public ScriptedShellTest {
 protected:
  CheckInWithoutItsRecord() {
    CommonUIConfig::CheckInUI = true;
    loginData.Set("basic", JsonValue::Parse(R"({"credit": 100, "USD": 2, "gifts_switch": true})"));
  }

  int NullRecordErrors() const {
    return static_cast<int>(std::ranges::count_if(log.errors, [](const std::string& line) {
      return line.find("A record that is null was used") != std::string::npos;
    }));
  }
};

// The check-in screen cannot be built without the record; its opening fails inside the tap's frame, which
// logs it, and the screen stays up as far as it got, with its close button working.
TEST_F(CheckInWithoutItsRecord, ItsScreenFailsInTheTapsFrameAndLeavesTheMainScreenWorking) {
  Start();
  game->Tap("MainUI/btn_active");
  Await("ActivityUI");

  int errors = NullRecordErrors();
  game->Tap("ActivityUI/list_activity/0/btn_letGo");
  game->Wait(1);
  EXPECT_GT(NullRecordErrors(), errors) << "the failed opening is logged";
  ASSERT_TRUE(game->IsOpen("CheckInUI"));
  EXPECT_FALSE(game->IsReachable("MainUI/btn_setting")) << "a popup masks the main screen while it is up";

  errors = NullRecordErrors();
  game->Tap("CheckInUI/com_bottomStatus/btn_get");
  game->Wait(1);
  EXPECT_GT(NullRecordErrors(), errors) << "a check-in on a ladder that is not known fails, and is logged";
  EXPECT_THAT(Received("C2S_daily_check_in"), testing::IsEmpty());

  game->Tap("CheckInUI/btn_close");
  game->Wait(1);
  EXPECT_FALSE(game->IsOpen("CheckInUI"));
  game->Tap("ActivityUI/btn_close");
  game->Wait(1);
  EXPECT_FALSE(game->IsOpen("ActivityUI"));
  game->Tap("MainUI/btn_setting");
  EXPECT_TRUE(game->WaitUntil([this] { return game->IsOpen("SettingUI"); }, kPatience));
}

}  // namespace
}  // namespace ProjectApp
