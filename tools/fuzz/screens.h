#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "app/shell/messages.h"

namespace Fuzz {

/// A screen that the client's fuzzer can hold open, by the message that opens it; the next id closes it.
struct Screen {
  std::string_view name;
  Keltrin::MsgId open = 0;
  std::optional<int> tab;  ///< The page to open on, for a screen that takes one.
};

/// The screens whose listeners the client's fuzzer reaches. An input that begins with a line "@NAME" has that
/// screen open while its frames arrive; the main screen's and the features' managers hear them in any case.
inline constexpr std::array<Screen, 16> kScreens = {{
    {"ActivityUI", ProjectApp::UICtrlMsg::ActivityUI_Open},
    {"BroadcastUI", ProjectApp::UICtrlMsg::C_OpenBroadcastUI},
    {"CheckInUI", ProjectApp::UICtrlMsg::C_OpenCheckInUI},
    {"GiftWalletUI", ProjectApp::UICtrlMsg::C_OpenGiftWalletUI, 1},  // the PayPal tab
    {"GPCardExchangeUI", ProjectApp::UICtrlMsg::GPCardExchangeUI_Open},
    {"InviteUI", ProjectApp::UICtrlMsg::C_OpenInviteUI},
    {"LotteryRankUI", ProjectApp::UICtrlMsg::C_OpenLotteryRankUI},
    {"MapUI", ProjectApp::UICtrlMsg::MapUI_Open},
    {"PayPalTrialUI", ProjectApp::UICtrlMsg::PayPalTrialUI_Open},
    {"PayPalTrialFriendsUI", ProjectApp::UICtrlMsg::PayPalTrialFriendsUI_Open},
    {"RaffleUI", ProjectApp::UICtrlMsg::C_OpenRaffleUI},
    {"RedeemUI", ProjectApp::UICtrlMsg::C_OpenRedeemUI},
    {"ReferralCodeUI", ProjectApp::UICtrlMsg::C_OpenReferralCodeUI},
    {"SettingUI", ProjectApp::UICtrlMsg::SettingUI_Open},
    {"TaskAchievementUI", ProjectApp::UICtrlMsg::C_OpenTaskAchievementUI},
    {"WakeUpUI", ProjectApp::UICtrlMsg::C_OpenWakeUpUI},
}};

}  // namespace Fuzz
