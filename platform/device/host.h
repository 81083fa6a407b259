#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/device/display.h"

namespace Platform {

class GameWindow;

struct HostOptions {
  std::string title;
  bool isHeadless = false;
  int screenWidth = Display::kDefaultWidth;  ///< of the game's screen
  int screenHeight = Display::kDefaultHeight;
  /// False opens the window at the size of the game's screen even where that is too large for the display.
  bool fitsDisplay = true;
};

/// Its text is one line for the player.
struct NoDisplayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Gives the game a screen, with or without a window, and runs its frames in real time. Make it before
/// anything reads the size of the screen. While it exists, SIGINT and SIGTERM ask for a quit.
///
/// A run on a virtual clock needs only a headless host and calls `FrameLoop::Step` itself.
class Host {
 public:
  /// Throws `NoDisplayError` when the window cannot be opened.
  explicit Host(const HostOptions& options);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  /// Runs frames at the target rate until a quit is asked for, shuts the frame loop down and returns the exit
  /// code. While the window is minimised the game is paused and no frame runs.
  int Run();

  // The two halves of a turn of `Run`, for whoever keeps the time by other means.

  /// Queues the window's input, and announces changes of focus and pause.
  void TakeEvents();
  /// Steps the frame loop by `elapsed` seconds and shows the frame. The first opens the sound device, which
  /// the window's first, black frame does not wait for.
  void RunFrame(double elapsed);

  /// Null when headless.
  GameWindow* Window() const { return m_window.get(); }

 private:
  class QuitSignals;

  std::unique_ptr<QuitSignals> m_signals;
  std::unique_ptr<GameWindow> m_window;
  bool m_hasOpenedSound = false;
  bool m_hasFocus = true;
  bool m_isPaused = false;
};

}  // namespace Platform
