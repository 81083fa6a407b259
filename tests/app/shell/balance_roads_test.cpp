// Diamonds earned in play, on the roads on which a phone's link or the server's disk fails: each diamond that
// the game shows is paid, once.
#include <iostream>
#include <numeric>

#include "tests/app/shell/shell_fixture.h"
#include "tests/support/full_disk.h"
#include "tools/playtest/script.h"

namespace ProjectApp {
namespace {

/// The game on its own server, played by a script, whose link can fall silent and whose disk can fill.
class Roads : public ShellTest {
 protected:
  ~Roads() override { game.reset(); }

  void Play(std::initializer_list<std::string> lines) {
    if (!m_script) m_script.emplace(*game, 1);
    for (const std::string& line : lines) m_script->Run(line);
  }

  /// A phone that loses its network: for 12 s nothing arrives either way, then the link ends, and the game
  /// logs in again.
  void Silence(std::initializer_list<std::string> meanwhile, double seconds) {
    Play({"server silent"});
    Play(meanwhile);
    Play({"wait " + std::to_string(seconds), "server drop", R"(await-state link "LoginSuccess" 60)"});
  }

  /// The diamonds of each catch or reward that the game has shown and asked for.
  std::vector<int> Asked() const {
    constexpr std::string_view kAsked = "[PreferencesMgr]SaveCredit: ";
    std::vector<int> asked;
    for (const std::string& line : log.lines) {
      if (line.starts_with(kAsked)) asked.push_back(std::stoi(line.substr(kAsked.size())));
    }
    return asked;
  }
  int AskedInAll() const {
    const std::vector<int> asked = Asked();
    return std::accumulate(asked.begin(), asked.end(), 0);
  }

  Testing::SqliteFullDisk disk;

 private:
  std::optional<Playtest::Script> m_script;
};

TEST_F(Roads, SixLinksThatDieWithoutAWordWhileDiamondFishAreLanded) {
  Start();
  Play({"wait 1", "chance mermaid 0", "stock 10009"});
  const int before = Prefs().credit;
  for (int link = 0; link < 6; ++link) {
    Play({"collect", "tap MainUI/com_tap", "wait 2.5"});
    Silence({"drag 120 500 600 500 3"}, 9);
  }
  Play({"collect", "wait 8"});
  const int shown = AskedInAll();
  ASSERT_GT(shown, 0);
  EXPECT_EQ(Prefs().credit - before, shown);
  Restart();
  game->Wait(3);
  EXPECT_EQ(Prefs().credit - before, shown) << "paid twice";
  std::cout << "six silent links: " << Asked().size() << " catches shown, worth " << shown << " diamonds; "
            << Prefs().credit - before << " paid\n";
}

/// The link dies this long after "get" is pressed.
class TaskRoads : public Roads, public testing::WithParamInterface<double> {
 protected:
  TaskRoads() { Playtest::SetSwitch("TaskAchievementUI=on"); }
  ~TaskRoads() override {
    game.reset();
    Playtest::SetSwitch("TaskAchievementUI=off");
  }
};

INSTANTIATE_TEST_SUITE_P(, TaskRoads, testing::Values(0, 0.5, 1.5, 3));

TEST_P(TaskRoads, ATaskTierWhoseLinkDiesJustAfterGet) {
  Start();
  const int before = Prefs().credit;
  Play({"wait 1", R"(set daily {"Have_N_share": 2})", "send ui 10027",
        "tap TaskAchievenmentUI/list_taskTreeList/0/list_taskList/0/btn_claim",
        "await CommonCongratulationUI/btn_get", "wait 1", "tap CommonCongratulationUI/btn_get",
        "wait " + std::to_string(GetParam())});
  Silence({}, 12);
  Play({"wait 5"});
  EXPECT_EQ(Prefs().credit - before, 80);
}

TEST_F(Roads, ALineUpgradedWhileTheServerCannotSaveAndTheDiamondFishItReaches) {
  Start();
  Play({"wait 1", "chance mermaid 0"});
  const int before = Prefs().credit;
  disk.SetFull(true);
  // The upgrade that opens the second place, the journey there, and a cast among its diamond fish.
  Play({"set lv_Length 6", "set layer 2", "wait 6", "stock 10018", "cast"});
  disk.SetFull(false);
  Play({"wait 20"});
  const int shown = AskedInAll();
  ASSERT_GT(shown, 0);
  EXPECT_EQ(Prefs().credit - before, shown);
  EXPECT_EQ(Logged("OUT OF REACH"), 0);
  std::cout << "line upgraded on a full disk: " << Asked().size() << " catches worth " << shown << "; "
            << Prefs().credit - before << " paid\n";
}

/// This many casts while the server cannot save.
class FullDiskRoads : public Roads, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(, FullDiskRoads, testing::Values(12, 20));

TEST_P(FullDiskRoads, CastsWhileTheServerCannotSave) {
  Start();
  Play({"wait 1", "chance mermaid 0", "stock 10009"});
  const int before = Prefs().credit;
  const int sentBefore = Logged("SendRequest: C2S_update_credit");
  disk.SetFull(true);
  Play({"cast " + std::to_string(GetParam())});
  disk.SetFull(false);
  // Room comes back: the next write ends the link that lost a save, and the login after it sends the rest.
  for (int minute = 0; minute < 4 && Prefs().credit - before < AskedInAll(); ++minute) Play({"wait 60"});
  const int catches = static_cast<int>(Asked().size());
  const int requests = Logged("SendRequest: C2S_update_credit") - sentBefore;
  const int paceRetries = Logged("came too fast");
  EXPECT_EQ(Prefs().credit - before, AskedInAll());
  EXPECT_LE(requests, 2 * catches + paceRetries);
  std::cout << GetParam() << " casts on a full disk: " << catches << " catches worth " << AskedInAll() << ", "
            << Prefs().credit - before << " paid; " << requests << " requests, " << paceRetries
            << " of them after a refusal for the pace\n";
}

}  // namespace
}  // namespace ProjectApp
