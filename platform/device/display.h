#pragma once

#include "platform/core/math.h"

namespace Platform {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// What the game asks of the display. A desktop window honours the frame rate, vertical sync, sleep and
/// running in the background; it keeps the rest for those who read it back.
struct DisplaySettings {
  int targetFrameRate = 60;  ///< 0 or less: as fast as possible
  int vSyncCount = 0;
  bool neverSleep = false;
  bool runInBackground = true;  ///< false: losing the focus pauses the game as minimising does
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  bool autorotateToPortrait = true;
  bool autorotateToPortraitUpsideDown = true;
  bool autorotateToLandscapeLeft = true;
  bool autorotateToLandscapeRight = true;
  float lodBias = 1;
  int antiAliasing = 0;
};

/// The game's screen. It keeps the shape that it started with, never wider than 9:16; the window shows
/// it as large as fits, between bars, so resizing the window changes nothing that the game can see.
struct Display {
  static constexpr int kDefaultWidth = 720;
  static constexpr int kDefaultHeight = 1280;
  static constexpr int kMaxHeight = 8192;

  static int Width();
  static int Height();
  static Vec2 Size();
  /// Screen pixels to an inch; 0 when unknown.
  static float Dpi();
  static DisplaySettings& Settings();

  /// Changes the size at which the game is rendered; the window stays as it is.
  static void SetResolution(int width, int height, bool isFullScreen);
  static bool IsFullScreen();

  /// Starts afresh on a screen of this size, narrowed to 9:16 if need be. For the host and for tests.
  static void Reset(int width = kDefaultWidth, int height = kDefaultHeight);
  static void SetDpi(float dpi);
  /// The present height over the one at the start: below 1 after a request for a lower resolution.
  static float ResolutionScale();
};

}  // namespace Platform
