#pragma once

#include "framework/core/base_mgr.h"
#include "framework/presentation/screen_const.h"

namespace Keltrin {

/// Writes the screen to a PNG file at the end of the frame, replacing any file of that name. A failure is
/// logged; the caller hears nothing.
class ScreenshotMgr : public BaseMonoMgr<ScreenshotMgr> {
 public:
  std::string fileName = "Screenshot.png";
  int captureX = 0;  ///< The rectangle of the custom capture, in screen pixels from the bottom left.
  int captureY = 0;
  int captureWidth = ScreenConst::StandardWidth;
  int captureHeight = ScreenConst::StandardHeight;

  /// The whole screen, into the app's data folder.
  void CaptureScreenshot() { StartRoutine(CaptureWhole()); }
  /// The capture rectangle, into the folder where the app is installed.
  void CustomCaptureScreenshot() { StartRoutine(CaptureRectangle()); }

 private:
  Routine CaptureWhole();
  Routine CaptureRectangle();
};

}  // namespace Keltrin
