/*
 * Holds the screen's size, density and settings in one process-wide state that the getters read.
 * Changes of size go through `SetResolution`, which checks and narrows them; `Reset` uses it too,
 * then takes the new height as the base for `ResolutionScale`. The density outlasts a `Reset`.
 */
#include "platform/device/display.h"

#include <algorithm>
#include <stdexcept>

namespace Platform {
namespace {

struct State {
  int width = Display::kDefaultWidth;
  int height = Display::kDefaultHeight;
  int startHeight = Display::kDefaultHeight;
  bool isFullScreen = false;
  float dpi = 0;
  DisplaySettings settings;
};

State state;

}  // namespace

int Display::Width() { return state.width; }
int Display::Height() { return state.height; }
Vec2 Display::Size() { return Vec2(state.width, state.height); }
float Display::Dpi() { return state.dpi; }
void Display::SetDpi(float dpi) { state.dpi = dpi; }
DisplaySettings& Display::Settings() { return state.settings; }
bool Display::IsFullScreen() { return state.isFullScreen; }
float Display::ResolutionScale() { return static_cast<float>(state.height) / state.startHeight; }

void Display::SetResolution(int width, int height, bool isFullScreen) {
  // A height of 1 would give a width of 1 * 720 / 1280 = 0. The upper limit keeps the product
  // below within an int.
  if (width < 1 || height < 2 || height > kMaxHeight) throw std::invalid_argument("Not a usable screen size");
  // Too wide a screen is narrowed, a slim one is kept: at height 1280, 1000 becomes 720 and 600
  // stays.
  state.width = std::min(width, height * kDefaultWidth / kDefaultHeight);
  state.height = height;
  state.isFullScreen = isFullScreen;
}

void Display::Reset(int width, int height) {
  SetResolution(width, height, false);
  state.startHeight = height;
  state.settings = {};
}

}  // namespace Platform
