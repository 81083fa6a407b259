#include "framework/presentation/vibration_helper.h"

#include "framework/net/channel/channel.h"
#include "framework/util/prefs_util.h"
#include "platform/core/frame_loop.h"

namespace Keltrin::VibrationHelper {
namespace {

bool isOpenVibration = true;

void TurnOnAgain() { isOpenVibration = true; }

}  // namespace

bool IsOpenVibration() { return isOpenVibration; }

void SetIsOpenVibration(bool isOpen) {
  // A quit turns it back on, so that another run in the process starts from the stored switch.
  FrameLoop::AddStep(Phase::Shutdown, &TurnOnAgain);
  isOpenVibration = isOpen;
  PrefsUtil::WriteBool(PrefsKeyConst::Common_isOpenVibration, isOpen);
}

void PlatformVibrate(std::int64_t milliseconds, int amplitude) {
  if (isOpenVibration && milliseconds != 0 && amplitude != 0)
    Channel::Current().vibrate(milliseconds, amplitude);
}

void PlatformCancelVibrate() {
  if (isOpenVibration) Channel::Current().virateCancel();
}

void DeviceVibrate() { Haptic(HapticType::Buzz); }
void Vibrate() { Haptic(HapticType::Default); }

void Haptic(HapticType hapticType) {
  if (isOpenVibration) Haptics::Play(hapticType);
}

}  // namespace Keltrin::VibrationHelper
