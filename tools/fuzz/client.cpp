// The client's receive step with its listeners: any frames, one a line, into the whole running game. The game
// lives on from one input to the next, so a finding may need the inputs before it too.

#include <sstream>

#include "framework/net/ws_net_mgr.h"
#include "platform/core/immortal.h"
#include "platform/core/log.h"
#include "tools/fuzz/target.h"
#include "tools/playtest/script.h"

namespace {

using namespace Playtest;

Session& RunningGame() {
  auto& session = Immortal<std::optional<Session>>();
  if (session) return *session;
  for (const char* feature : {"ActivityUI", "BroadcastUI", "CheckInUI", "InviteUI", "PayPalTrialUI",
                              "RaffleUI", "RedeemUI", "TaskAchievementUI", "WakeUpUI"})
    SetSwitch(std::string(feature) + "=on");
  session.emplace(SessionOptions{});
  Fuzz::Require(session->WaitUntil([&] { return session->IsOpen("MainUI"); }, 20), "the game starts");
  return *session;
}

}  // namespace

void Fuzz::Try(const std::string& input) {
  Session& game = RunningGame();
  Log::SetEnabled(false);
  std::istringstream lines(input);
  for (std::string frame; std::getline(lines, frame);) {
    if (const Handle<WSNetMgr> link = WSNetMgr::Existing()) link->Receive(frame, false);
  }
  game.Step();
}
