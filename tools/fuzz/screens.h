#pragma once

#include <array>
#include <string_view>

namespace Fuzz {

/// The screens whose listeners the client's fuzzer reaches. An input that begins with a line "@NAME" has that
/// screen open while its frames arrive; the main screen's and the features' managers hear them in any case.
inline constexpr std::array<std::string_view, 16> kScreens = {
    "ActivityUI", "BroadcastUI",   "CheckInUI",      "GiftWalletUI",  "GPCardExchangeUI",
    "InviteUI",   "LotteryRankUI", "MapUI",          "PayPalTrialUI", "PayPalTrialFriendsUI",
    "RaffleUI",   "RedeemUI",      "ReferralCodeUI", "SettingUI",     "TaskAchievementUI",
    "WakeUpUI"};

}  // namespace Fuzz
