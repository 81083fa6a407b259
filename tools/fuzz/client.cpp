// The client's receive step with its listeners: any frames, one a line, into the whole running game, with the
// main screen or a feature's screen open (tools/fuzz/screens.h). The game lives on from one input to the
// next, so a finding may need the inputs before it too.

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

struct Opener {
  MsgId message = 0;  ///< The one after it closes the screen.
  Payload args;
};

/// No message for a name that is not in the list.
Opener OpenerOf(std::string_view screen) {
  using M = UICtrlMsg;
  static const std::map<std::string_view, Opener> openers = {
      {"ActivityUI", {M::ActivityUI_Open}},
      {"BroadcastUI", {M::C_OpenBroadcastUI}},
      {"CheckInUI", {M::C_OpenCheckInUI}},
      {"GiftWalletUI", {M::C_OpenGiftWalletUI, 1}},  // the PayPal tab
      {"GPCardExchangeUI", {M::GPCardExchangeUI_Open}},
      {"InviteUI", {M::C_OpenInviteUI}},
      {"LotteryRankUI", {M::C_OpenLotteryRankUI}},
      {"MapUI", {M::MapUI_Open}},
      {"PayPalTrialUI", {M::PayPalTrialUI_Open}},
      {"PayPalTrialFriendsUI", {M::PayPalTrialFriendsUI_Open}},
      {"RaffleUI", {M::C_OpenRaffleUI}},
      {"RedeemUI", {M::C_OpenRedeemUI}},
      {"ReferralCodeUI", {M::C_OpenReferralCodeUI}},
      {"SettingUI", {M::SettingUI_Open}},
      {"TaskAchievementUI", {M::C_OpenTaskAchievementUI}},
      {"WakeUpUI", {M::C_OpenWakeUpUI}},
  };
  const auto found = openers.find(screen);
  return found == openers.end() ? Opener{} : found->second;
}

}  // namespace

void Fuzz::Try(const std::string& input) {
  static const bool isListWhole =
      std::ranges::all_of(kScreens, [](auto screen) { return OpenerOf(screen).message != 0; });
  Require(isListWhole, "every screen of the list has its message");
  Session& game = RunningGame();
  Log::SetEnabled(false);
  std::istringstream lines(input);
  std::string frame;
  Opener opener;
  if (input.starts_with('@') && std::getline(lines, frame)) opener = OpenerOf(frame.substr(1));
  if (opener.message) {
    SendUI(opener.message, opener.args);
    game.Step();
  }
  while (std::getline(lines, frame)) {
    if (const Handle<WSNetMgr> link = WSNetMgr::Existing()) link->Receive(frame, false);
  }
  game.Step();
  if (opener.message) {
    SendUI(opener.message + 1);
    game.Step();
  }
}
