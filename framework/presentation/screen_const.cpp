/*
 * Reads the display's size on first use and keeps it beside an assignable current resolution,
 * which starts out equal to it.
 */
#include "framework/presentation/screen_const.h"

#include <cmath>
#include <optional>

#include "framework/util/text_format.h"
#include "platform/core/frame_loop.h"
#include "platform/core/immortal.h"
#include "platform/device/display.h"

namespace Keltrin::ScreenConst {
namespace {

struct Measures {
  std::optional<Vec2> raw;
  std::optional<Vec2> current;
};

/// A quit forgets them, so that another run in the process reads its own screen.
Measures& Kept() {
  // A local static is initialised once, so the shutdown step is added at the first use only; the
  // comma expression supplies the value to initialise with.
  static const bool isForgottenAtQuit =
      (FrameLoop::AddStep(Phase::Shutdown, [] { Immortal<Measures>() = {}; }), true);
  static_cast<void>(isForgottenAtQuit);
  return Immortal<Measures>();
}

}  // namespace

Vec2 RawResolution() {
  Measures& measures = Kept();
  if (!measures.raw) measures.raw = Display::Size();
  return *measures.raw;
}

Vec2& CurrResolution() {
  Measures& measures = Kept();
  // This fills the raw value as well, so lowering the current resolution later leaves the raw one
  // as it was read.
  if (!measures.current) measures.current = RawResolution();
  return *measures.current;
}

std::string CurrResolutionInfo() {
  return TextFormat::Format("{0}x{1}", std::lround(CurrResolution().x), std::lround(CurrResolution().y));
}

}  // namespace Keltrin::ScreenConst
