/*
 * Stores the shared switches, sends a control message when one is set to its enabling state, and
 * parses the shared colours.
 */
#include "app/shell/common/common_const.h"

#include "app/shell/buses.h"
#include "framework/util/log_util.h"

namespace ProjectApp {

namespace {

/// From "#RRGGBB" or "#RRGGBBAA".
Color ParseColor(const std::string& text) {
  const auto part = [&](std::size_t at, std::size_t digits) {
    return static_cast<std::uint32_t>(std::stoul(text.substr(at, digits), nullptr, 16));
  };
  // "#FFFFFF80" has 9 characters, so its alpha is 128 / 255, about 0.5; "#ff4348" has 7 and gets
  // 1.
  return Color::FromHex(part(1, 6), text.size() > 7 ? static_cast<float>(part(7, 2)) / 255 : 1);
}

}  // namespace

void CommonConst::SetOpenBroadcastFunc(bool value) {
  s_openBroadcastFunc = value;
  // The flag is stored before the message goes out, so a receiver that reads it sees the new
  // value. Setting true twice sends twice.
  if (!value) return;
  LogUtil::Log("[CommonConst]EnableBroadcast");
  SendCtrl(CtrlMsg::EnableBroadcast);
}

void CommonConst::SetUpdataStatus(bool value) {
  s_updataStatus = value;
  if (value) return;
  LogUtil::Log("[CommonConst]EnableReconect");
  SendCtrl(CtrlMsg::EnableReconect);
}

void CommonConst::SetRewardAniStatus(bool value) {
  s_rewardAniStatus = value;
  if (value) return;
  LogUtil::Log("[CommonConst]EnableBasicInfo");
  SendCtrl(CtrlMsg::EnableBasicInfo);
}

// Run this before reading the colours, which do not match their texts until then.
void ColorConst::Init() {
  AllWhite = ParseColor(AllWhiteStr);
  HalfWhite = ParseColor(HalfWhiteStr);
  AllBlack = ParseColor(AllBlackStr);
  Red = ParseColor(RedStr);
  Green = ParseColor(GreenStr);
  Blue = ParseColor(BlueStr);
}

}  // namespace ProjectApp
