/*
 * Waits for the end of the frame, then captures the screen and saves all of it or one rectangle.
 */
#include "framework/presentation/screenshot_mgr.h"

#include "framework/util/path_util.h"
#include "platform/render/drawing.h"

namespace Keltrin {
namespace {

std::string Without(std::string text, std::string_view part) {
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at))
    text.erase(at, part.size());
  return text;
}

}  // namespace

Routine ScreenshotMgr::CaptureWhole() {
  co_await Wait::EndOfFrame();
  Drawing::CaptureToPng(std::filesystem::path(PathUtil::RawDataPath()) / fileName);
}

Routine ScreenshotMgr::CaptureRectangle() {
  co_await Wait::EndOfFrame();
  const Bitmap screen = Drawing::Capture();
  // The rectangle counts from the bottom and the crop from the top: on a screen 1920 high, a
  // height of 1280 at captureY 0 starts at row 640.
  screen.Crop(captureX, screen.Height() - captureY - captureHeight, captureWidth, captureHeight)
      .SavePng(Without(PathUtil::ProjectPath(), "Assets") + fileName);
}

}  // namespace Keltrin
