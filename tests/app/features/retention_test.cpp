/*
 * Checks what brings players back: the check-in ladder, the activities, the tasks and the marquee
 * of announcements. The fixture starts a whole game, and its helpers change the client's own state
 * or send controller messages as if news had come in. The tests then tap through the screens and
 * compare the shown texts, the open screens and the stored credit. Much of this runs on game time,
 * so a tap or message is usually followed by a wait before its effect is read.
 */
#include <gmock/gmock.h>

#include "app/features/broadcast/broadcast_ui.h"
#include "app/features/check_in/check_in_global.h"
#include "app/features/tasks/task_achievement_global.h"
#include "app/shell/common/common_const.h"
#include "app/shell/common/common_global.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "app/shell/startup/project_application.h"
#include "framework/core/module_mgr.h"
#include "framework/net/channel/channel.h"
#include "platform/device/desktop.h"
#include "platform/ui/inspect.h"
#include "tools/playtest/session.h"

namespace ProjectApp {
namespace {

using testing::ElementsAre;

/// The whole game at its main screen, with the check-in and the tasks switched on.
class Retention : public testing::Test {
 protected:
  // The switches are static and are set before the session is created, so the game finds them on
  // from its first frame.
  Retention() {
    CommonUIConfig::CheckInUI = CommonUIConfig::TaskAchievementUI = true;
    game.emplace(Playtest::SessionOptions{});
    game->WaitUntil([this] { return game->IsOpen("MainUI"); }, 20);
    game->Wait(1);
  }

  std::string Text(const std::string& path) { return Gui::ShownText(game->Find(path)); }

  // Rewrites the client's copy of the record and announces the change, so that open screens
  // follow. Nothing is sent to the server here, which lets a test make the two disagree.
  static void StandAt(int day, bool isCheckedInToday) {
    Global().InfoData().basic->daily_check_in = Protocol::BasicDailyCheckIn{day, isCheckedInToday ? 1 : 0};
    SendCtrl(CtrlMsg::Info_Updated);
  }

  static void Announce(const std::string& text, int priority = 0) {
    Protocol::S2C_broadcast_data announcement;
    announcement.pri = priority;
    announcement.msg.emplace().def = text;
    SendCtrl(CtrlMsg::AddBroadcast, announcement);
  }

  Handle<Gui::Element> Slot(int number) {
    return game->Find("BroadcastUI/com_broad/text_broadcast" + std::to_string(number));
  }

  /// The texts in the order in which they enter the strip, until the marquee has closed.
  std::vector<std::string> WatchMarquee() {
    // The wait below calls this check again and again until the marquee is gone, and it gathers
    // the texts on the way. A text already gathered is skipped, as its slot is looked at many
    // times while it moves; two announcements with equal texts would therefore count as one.
    std::vector<std::string> seen;
    const auto hasClosed = [&] {
      for (const Handle<Gui::Element>& slot : {Slot(1), Slot(2)}) {
        // A slot at 640 or beyond still waits to the right of the strip, and a missing one has
        // nothing to read.
        if (!slot || slot->Position().x >= 640) continue;
        if (std::ranges::count(seen, Gui::ShownText(slot)) == 0) seen.push_back(Gui::ShownText(slot));
      }
      return !game->IsOpen("BroadcastUI");
    };
    EXPECT_TRUE(game->WaitUntil(hasClosed, 60));
    return seen;
  }

  std::optional<Playtest::Session> game;
};

TEST_F(Retention, TheCheckInScreenAndItsActivityFollowTheLadderToItsEnd) {
  // The days left are 30 less the day, and one less again once today is checked in, but not below
  // 0: day 6 unchecked gives 24, day 7 checked gives 30 - 7 - 1 = 22, and 31 gives 0.
  const struct {
    int day;
    bool isCheckedInToday;
    const char *firstBox, *today, *tomorrow, *daysLeft;
    bool canCheckIn, canGo;
  } cases[] = {
      {6, false, "Days 1", "×800", "×300", "In 24 Days", true, true},
      {7, true, "Days 7", "×300", "×300", "In 22 Days", false, true},
      {29, false, "Days 7", "×2050", "×2050", "In 1 Days", true, true},
      {29, true, "Days 7", "×0", "×0", "In 0 Days", false, false},
      {30, false, "Days 7", "×0", "×0", "In 0 Days", false, false},
      // Counts beyond the ladder are its end.
      {31, false, "Days 7", "×0", "×0", "In 0 Days", false, false},
      {std::numeric_limits<int>::max(), false, "Days 7", "×0", "×0", "In 0 Days", false, false},
  };
  // This screen is opened once and has to follow StandAt while it is up, whereas the activity
  // screen is opened afresh for every case.
  SendCtrl(CtrlMsg::OpenCheckIn);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    StandAt(c.day, c.isCheckedInToday);
    EXPECT_EQ(Text("CheckInUI/com_map/com_box0/text_day"), c.firstBox);
    EXPECT_EQ(Text("CheckInUI/com_bottomStatus/text_todayReward"), c.today);
    EXPECT_EQ(Text("CheckInUI/com_bottomStatus/text_tomorrowReward"), c.tomorrow);
    // On day 29 there is no further day to promise, so the text is off the screen even though it
    // is still filled in.
    EXPECT_EQ(game->Find("CheckInUI/com_bottomStatus/text_tomorrowReward")->IsOnScreen(), c.day != 29);
    EXPECT_EQ(game->Find("CheckInUI/com_bottomStatus/btn_get")->IsEnabled(), c.canCheckIn);

    SendUI(UICtrlMsg::ActivityUI_Open);
    EXPECT_EQ(Text("ActivityUI/list_activity/0/text_downTime"), c.daysLeft);
    EXPECT_EQ(game->Find("ActivityUI/list_activity/0/btn_letGo")->IsEnabled(), c.canGo);
    SendUI(UICtrlMsg::ActivityUI_Close);
  }
}

TEST_F(Retention, ARefusedCheckInLeavesTheScreenOpenAndPaysNothing) {
  SendUI(UICtrlMsg::C_OpenCheckInUI);
  game->Tap("CheckInUI/com_bottomStatus/btn_get");
  game->Wait(2);
  game->Tap("CommonCongratulationUI/btn_get");
  game->Wait(3);

  // The client is put back to a day not yet checked in while the server has already paid for it.
  // The second request is thus refused, and the credit stays at the 100 of the first.
  StandAt(0, false);
  SendUI(UICtrlMsg::C_OpenCheckInUI);
  game->Tap("CheckInUI/com_bottomStatus/btn_get");
  game->Wait(2);
  EXPECT_TRUE(game->IsOpen("CheckInUI"));
  EXPECT_FALSE(game->IsOpen("CommonCongratulationUI"));
  EXPECT_EQ(Prefs().credit, 100);
}

TEST_F(Retention, WithoutItsVideoADayCannotBeCheckedIn) {
  struct NoVideos : BaseChannel {
    bool isPreLoadVideoAdSuccess(const std::string&) override { return false; }
  };
  // With no video loaded, the tap on day 2 ends in a tip and the check-in screen stays up.
  Channel::Init(std::make_unique<NoVideos>());
  StandAt(2, false);
  SendUI(UICtrlMsg::C_OpenCheckInUI);
  game->Tap("CheckInUI/com_bottomStatus/btn_get");
  game->Wait(0.5);
  EXPECT_TRUE(game->IsOpen("TipsUI"));
  EXPECT_TRUE(game->IsOpen("CheckInUI"));
  EXPECT_FALSE(game->IsOpen("CommonCongratulationUI"));
}

TEST_F(Retention, ASocialActivityOpensItsPage) {
  game->Tap("MainUI/btn_active");
  game->Tap("ActivityUI/list_activity/3/btn_letGo");
  EXPECT_THAT(Desktop::OpenedWebPages(), ElementsAre("https://brineluck.example/instagram"));
}

TEST_F(Retention, TheInviteTaskStartsFromTheCountThatTheGameStartsWith) {
  const TaskAchievementGlobal& tasks = TaskAchievementGlobal::Instance();
  EXPECT_FALSE(tasks.FinishTaskDetect());
  Global().InfoData().invite->count = 2;
  // The count of 2 was written without any notice; the start message makes the task take it over.
  SendCtrl(CtrlMsg::Game_Start);
  EXPECT_TRUE(tasks.FinishTaskDetect());
}

TEST_F(Retention, ATierIsPaidOnceHoweverOftenItIsClaimed) {
  TaskAchievementGlobal& tasks = TaskAchievementGlobal::Instance();
  // Neither -1 nor 0 may leave a record behind. Of 2 and then 1 below, the higher one stays, which
  // finishes the tier for two friends.
  for (const int friends : {-1, 0}) tasks.RecordMaxValue(TaskKey::kInviteFriends, friends);
  EXPECT_TRUE(Prefs().Life().empty());
  EXPECT_FALSE(tasks.FinishTaskDetect());
  for (const int friends : {2, 1}) tasks.RecordMaxValue(TaskKey::kInviteFriends, friends);
  EXPECT_TRUE(tasks.FinishTaskDetect());

  const VORef<TaskVO> twoFriends = TaskVOModel::Instance().GetVO(10);
  // Both claims are sent before a frame passes, so the second cannot rely on the first having been
  // shown. The credit must equal one reward, and no finished tier may be left to claim.
  for (int claim = 0; claim < 2; ++claim) SendCtrl(CtrlMsg::ClaimTaskAchievement, twoFriends);
  game->Wait(2);
  game->Tap("CommonCongratulationUI/btn_get");
  game->Wait(3);
  EXPECT_FALSE(game->IsOpen("CommonCongratulationUI"));
  EXPECT_EQ(Prefs().credit, twoFriends->reward);
  EXPECT_FALSE(tasks.FinishTaskDetect());
}

TEST_F(Retention, ASharePaysTowardsItsTaskAndTheAccountTasksFollowThePersonalRecord) {
  game->Tap("MainUI/btn_invite");
  game->Tap("InviteUI/btn_shareInvited");
  game->Wait(0.1);
  EXPECT_EQ(Prefs().Daily().at(TaskKey::kShare), 1);
  EXPECT_EQ(Prefs().Life().at(TaskKey::kShare), 1);

  const VORef<TaskVO> signIn = TaskVOModel::Instance().GetVO(13), phone = TaskVOModel::Instance().GetVO(14);
  // The account tasks read the personal record at the moment they are asked: filling in the
  // address finishes the first at once, without a message.
  EXPECT_EQ(signIn->GetRecord() + phone->GetRecord(), 0);
  Global().InfoData().personal->email = "ann@example.com";
  EXPECT_TRUE(signIn->IsFinish());
  EXPECT_FALSE(phone->IsFinish());
  Global().InfoData().personal->mobile = "+15550100";
  EXPECT_TRUE(phone->IsFinish());

  // A copy, so the changed key does not reach the row that the model holds.
  TaskVO untold = *signIn;
  untold.taskKey = "Catch_N_rays";
  EXPECT_EQ(untold.GetName(), "Catch_N_rays") << "a task without a text shows its key";
}

TEST_F(Retention, TheMarqueeGoesByPriorityAndWordsCheckIns) {
  // All five arrive before a frame passes, so priority decides: 3, 3, 2, 1, with the two equal
  // ones in order of arrival. The empty text is dropped despite its 9. A name after the exact
  // words "Check In/" is put into a sentence; the lower-case variant and the markup are shown as
  // they came.
  Announce("check in/Bo", 1);
  Announce("Check In/Ann/more", 3);
  Announce("Check In", 3);
  Announce("", 9);
  Announce("[color=#FF0000]plain[/color]", 2);
  EXPECT_THAT(WatchMarquee(), ElementsAre("Congratulations on Ann get $1 cash gift", "Check In",
                                          "[color=#FF0000]plain[/color]", "check in/Bo"));
}

TEST_F(Retention, AnnouncementsKeepTheirGap) {
  Announce("first");
  Announce("second");
  ASSERT_TRUE(game->WaitUntil([this] { return Slot(2)->Position().x < 640; }, 5));
  // The gap runs from the right end of the first text to the left end of the second, with 4 units
  // of tolerance.
  EXPECT_NEAR(Slot(2)->Position().x - Slot(1)->Position().x - Slot(1)->Width(), 250, 4);
}

TEST_F(Retention, NoAnnouncementIsLostWhileTheMarqueeCannotShowIt) {
  ProjectApplication::Instance()->IsAppFocus = false;
  Announce("without focus");
  EXPECT_FALSE(game->IsOpen("BroadcastUI"));
  // The field is set before the message goes out, so whoever hears it finds the game in focus.
  ProjectApplication::Instance()->IsAppFocus = true;
  MainThreadDispatcher::Instance().Dispatch(MainThreadMsg::App_Focus_True);
  game->Wait(0.1);
  EXPECT_THAT(WatchMarquee(), ElementsAre("without focus"));

  // Opened with nothing to say, it closes again.
  SendUI(UICtrlMsg::C_OpenBroadcastUI);
  game->Wait(0.5);
  // This one arrives as the marquee is on its way out: that run ends without showing it, and the
  // next one brings it.
  Announce("while closing");
  EXPECT_THAT(WatchMarquee(), ElementsAre());
  game->Wait(1.5);
  EXPECT_THAT(WatchMarquee(), ElementsAre("while closing"));
}

}  // namespace
}  // namespace ProjectApp
