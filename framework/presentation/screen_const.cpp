#include "framework/presentation/screen_const.h"

#include <cmath>

#include "framework/util/text_format.h"
#include "platform/device/display.h"

namespace Keltrin::ScreenConst {

Vec2 RawResolution() {
  static const Vec2 atFirstUse = Display::Size();
  return atFirstUse;
}

Vec2& CurrResolution() {
  static Vec2 resolution = RawResolution();
  return resolution;
}

std::string CurrResolutionInfo() {
  return TextFormat::Format("{0}x{1}", std::lround(CurrResolution().x), std::lround(CurrResolution().y));
}

}  // namespace Keltrin::ScreenConst
