// The client's receive step with its listeners: any frames, one a line, into the whole running game, with the
// main screen or a feature's screen open (tools/fuzz/screens.h). The game lives on from one input to the
// next, so a finding may need the inputs before it too.

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <sstream>

#include "app/shell/buses.h"
#include "framework/net/ws_net_mgr.h"
#include "platform/core/immortal.h"
#include "platform/core/log.h"
#include "tools/fuzz/screens.h"
#include "tools/fuzz/target.h"
#include "tools/playtest/script.h"

namespace {

using namespace Playtest;

Session& RunningGame() {
  auto& session = Immortal<std::optional<Session>>();
  if (session) return *session;
  for (const char* feature : {"ActivityUI", "BroadcastUI", "CheckInUI", "GooglePlayCardUI", "InviteUI",
                              "PayPalTrialUI", "RaffleUI", "RedeemUI", "TaskAchievementUI", "WakeUpUI"})
    SetSwitch(std::string(feature) + "=on");
  session.emplace(SessionOptions{});
  Fuzz::Require(session->WaitUntil([&] { return session->IsOpen("MainUI"); }, 20), "the game starts");
  return *session;
}

/// The screen of that name in the list, if it is there.
const Fuzz::Screen* Find(std::string_view name) {
  const auto found = std::ranges::find(Fuzz::kScreens, name, &Fuzz::Screen::name);
  return found == Fuzz::kScreens.end() ? nullptr : &*found;
}

}  // namespace

void Fuzz::Try(const std::string& input) {
  // Nothing deeper than this is alive. An exception thrown inside the standard library does not tell the
  // sanitizer that it unwound frames, whose stand-ins for use-after-return checks would otherwise pile up
  // until each call spent its time looking for a free one.
  __asan_handle_no_return();
  Session& game = RunningGame();
  Log::SetEnabled(false);
  std::istringstream lines(input);
  std::string frame;
  const Screen* screen = nullptr;
  if (input.starts_with('@') && std::getline(lines, frame)) screen = Find(std::string_view(frame).substr(1));
  // A screen opens and closes inside a frame, as a tap would have it, so what its opening throws is logged
  // there and goes no further.
  if (screen) {
    Platform::Guarded([&] { SendUI(screen->open, screen->tab ? Payload(*screen->tab) : Payload{}); });
    game.Step();
  }
  while (std::getline(lines, frame)) {
    if (const Handle<WSNetMgr> link = WSNetMgr::Existing()) link->Receive(frame, false);
  }
  game.Step();
  if (screen) {
    Platform::Guarded([&] { SendUI(screen->open + 1); });
    game.Step();
  }
}
