/*
 * Notes each web page and clipboard text that the game hands over, then passes it on if SDL runs
 * on a real desktop. The note is made before SDL is called, so it can be read back even when the
 * desktop refuses. Such refusals are logged as warnings and do not reach the caller.
 */
#include "platform/device/desktop.h"

#include <SDL.h>

#include <string_view>

#include "platform/core/frame_loop.h"
#include "platform/core/immortal.h"
#include "platform/core/log.h"
#include "platform/device/display.h"

namespace Platform::Desktop {
namespace {

/// What the game handed over in this run.
struct Record {
  Record() {
    FrameLoop::AddStep(Phase::Shutdown, [] { Immortal<Record>() = {}; });
  }
  std::vector<std::string> webPages;
  std::string clipboardText;
};

bool HasDesktop() {
  // The driver is null until SDL's video is started, which counts as having no desktop.
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && driver != std::string_view("dummy") && driver != std::string_view("offscreen");
}

}  // namespace

void OpenWebPage(const std::string& url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    return Log::Error("[Desktop]Not a web address: " + url);
  }
  Immortal<Record>().webPages.push_back(url);
  if (HasDesktop() && SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("[Desktop]Cannot open " + url + ": " + SDL_GetError());
  }
}

const std::vector<std::string>& OpenedWebPages() { return Immortal<Record>().webPages; }

void SetClipboardText(const std::string& text) {
  Immortal<Record>().clipboardText = text;
  if (HasDesktop() && SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Warning(std::string("[Desktop]Cannot copy to the clipboard: ") + SDL_GetError());
  }
}

const std::string& ClipboardText() { return Immortal<Record>().clipboardText; }

void ToggleFullScreen() {
  // SDL gives null when the pointer is over none of the program's windows; then only the state in
  // `Display` flips.
  SDL_Window* window = HasDesktop() ? SDL_GetMouseFocus() : nullptr;
  // A real window's own flag decides, not what `Display` noted. Desktop full screen includes the
  // bit tested here, so one mask finds both kinds.
  const bool wasFull =
      window ? (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0 : Display::IsFullScreen();
  if (window && SDL_SetWindowFullscreen(window, wasFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    return Log::Warning(std::string("[Desktop]Cannot switch full screen: ") + SDL_GetError());
  }
  // A failed switch has returned by now, so `Display` changes only along with the window.
  Display::SetResolution(Display::Width(), Display::Height(), !wasFull);
}

}  // namespace Platform::Desktop
