// Two games on one `brineluck-server`, on the real clock. A process holds one game, so the inviter is played
// by `playtest` and the friend by this test.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <sstream>

#include "app/shell/common/common_global.h"
#include "app/shell/config/fishing_tables.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "platform/device/data_folder.h"
#include "platform/device/file.h"
#include "tools/playtest/script.h"

namespace ProjectApp {
namespace {

/// One of our programs, running beside the test. It is stopped if it is still running at the end.
class Program {
 public:
  // The shell prints its own process id and then execs the command, which keeps that id, so the
  // first line read here is the id that kill needs. The program's own output starts with the next
  // ReadLine.
  explicit Program(const std::string& command)
      : m_output(popen(("echo $$; exec " + command).c_str(), "r")), m_process(std::stoi(ReadLine())) {}
  // Finish leaves m_output null, so a program already waited for is not signalled. The signal
  // comes before Finish because pclose blocks until the process has ended.
  ~Program() {
    if (!m_output) return;
    kill(m_process, SIGTERM);
    Finish();
  }

  // Blocks until a full line or the end of the output, and drops the line break. At the end it
  // returns what it has, which may be empty.
  std::string ReadLine() {
    std::string line;
    for (int next = fgetc(m_output); next != EOF && next != '\n'; next = fgetc(m_output))
      line += static_cast<char>(next);
    return line;
  }
  /// Waits for its end; 0 for success.
  int Finish() { return pclose(std::exchange(m_output, nullptr)); }

 private:
  // Declared before m_process, whose initializer already reads from it.
  FILE* m_output;
  pid_t m_process;
};

/// A friend falls asleep after seven seconds.
constexpr const char* kServerSettings = R"({"commission": {"active_hours": 0.002}})";

// The scripts begin and end with a line break, so they can be joined with plus signs.
constexpr const char* kStart = R"(
  await MainUI
  wait 1
)";

/// A check-in is what makes a game broadcast.
constexpr const char* kCheckIn = R"(
  send ui 10003
  tap CheckInUI/com_bottomStatus/btn_get
  await CommonCongratulationUI
  wait 2
  tap CommonCongratulationUI/btn_get
  await BroadcastUI
)";

// {0} is the code of the player being congratulated. Waiting for the screen to go lets a second
// kHear in a row meet the next broadcast instead of the one it has just read.
constexpr const char* kHear = R"(
  await BroadcastUI 90
  wait 1
  expect-contains BroadcastUI/com_broad/text_broadcast1 Congratulations on {0}
  await-gone BroadcastUI 30
)";

// The second tap on btn_beinvited must open nothing, since a player who has entered a code is not
// asked again.
constexpr const char* kEnterCode = R"(
  tap MainUI/btn_invite
  tap InviteUI/btn_beinvited
  wait 1
  tap ReferralCodeUI/textp_InputCode
  type {0}
  tap ReferralCodeUI/btn_inviteGo
  await CommonCongratulationUI
  expect CommonCongratulationUI/text_content You've got 500 Diamonds
  wait 1
  tap CommonCongratulationUI/btn_get
  await-gone ReferralCodeUI
  wait 1
  expect BasicInfoUI/com_Info/text_diamond 500
  tap InviteUI/btn_beinvited
  expect-hidden ReferralCodeUI
  tap InviteUI/btn_close
)";

/// After the friend has left and fallen asleep; the figures must outlast a restart.
constexpr const char* kWakeAndCollect = R"(
  expect BasicInfoUI/com_Info/text_cash 0.50
  wait 10
  restart
  await MainUI
  wait 1
  tap MainUI/btn_invite
  expect InviteUI/text_friendNumber 1
  expect InviteUI/text_invatationRewards $0.50
  tap InviteUI/btn_wakeUp
  await WakeUpUI/list_friendList/0
  expect WakeUpUI/list_friendList/0/text_playerName {0}
  expect WakeUpUI/list_friendList/0/text_pending 5
  expect WakeUpUI/text_activedNumber 1
  tap WakeUpUI/btn_free
  await CommonCongratulationUI
  expect CommonCongratulationUI/text_content You've got 5 Diamonds
  wait 1
  tap CommonCongratulationUI/btn_get
  await-gone CommonCongratulationUI
  await-gone RewardTransitionUI
  expect WakeUpUI/text_activedNumber 0
  expect WakeUpUI/text_pendingReward 0
  expect WakeUpUI/text_receivedReward 5
  expect-state credit 105
  expect BasicInfoUI/com_Info/text_diamond 105
)";

std::string With(const char* script, const std::string& code) {
  return fmt::format(fmt::runtime(script), code);
}

// Rethrows a failure with its script line in front, so the test report tells which step went
// wrong.
void Play(Playtest::Script& player, const std::string& script) {
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    try {
      player.Run(line);
    } catch (const std::exception& failure) {
      throw std::runtime_error(line + ": " + failure.what());
    }
  }
}

TEST(TwoPlayers, InviteWakeAndHearEachOther) {
  const std::string folder = DataFolder::Path();
  File::Write(folder + "/settings.json", kServerSettings);
  // Port 0 lets the system pick a free port, so the address has to be read from the greeting.
  Program server(fmt::format("'{0}' --plain --port 0 --data-dir '{1}/server' --settings '{1}/settings.json'",
                             SERVER_PROGRAM, folder));
  const std::string greeting = server.ReadLine();
  const std::string url = greeting.substr(greeting.find("ws://"));

  // Both visits use the same data folder, so the second goes on as the player whose code the first
  // one read. The first must have ended before the second starts.
  const auto startInviter = [&](const std::string& script) {
    File::Write(folder + "/inviter.play",
                fmt::format("# options: --switch CheckInUI=on --seed 2 --server {} --data-dir '{}/inviter'\n",
                            url, folder) +
                    kStart + script);
    return Program(fmt::format("'{}' '{}/inviter.play'", PLAYTEST_PROGRAM, folder));
  };
  Program firstVisit = startInviter("tap MainUI/btn_invite\nstate");
  const JsonValue seen = JsonValue::Parse(firstVisit.ReadLine());
  ASSERT_EQ(firstVisit.Finish(), 0);
  const std::string inviterCode = seen["texts"]["InviteUI/btn_invitationCode/text_invitationCode"].AsText();

  Playtest::SetSwitch("CheckInUI=on");
  // Optional, so that the friend can leave while the inviter's program is still running.
  std::optional<Playtest::Session> game(std::in_place, Playtest::SessionOptions{.serverUrl = url});
  Playtest::Script invited(*game, 1);
  Play(invited, kStart);
  const std::string friendCode = Global().LoginData().invite_code;

  Program inviter = startInviter(kCheckIn + With(kHear, inviterCode) + With(kHear, friendCode) +
                                 With(kWakeAndCollect, friendCode));
  Play(invited, With(kHear, inviterCode) + With(kEnterCode, inviterCode));
  // As the hook books a diamond fish.
  constexpr int kDiamondAngelfish = 10009;
  const VORef<FishVO> fish = FishVOModel::Instance().GetVO(kDiamondAngelfish);
  Prefs().SaveCredit(fish->diamonds, fish, "diamonds");
  Play(invited, kCheckIn);
  // The friend leaves here. 0.002 hours are 7.2 seconds, less than the 10 that the inviter's
  // script waits before it restarts and looks for a sleeping friend.
  game.reset();
  invited.CheckErrors();

  EXPECT_EQ(inviter.Finish(), 0);
}

}  // namespace
}  // namespace ProjectApp
