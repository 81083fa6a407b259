// `bench-window`: the least that a program can do to show a window as the game opens one, for the bench to
// measure the game's start against. It shares no code with the game.

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "tools/bench/start_up_report.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

/// As large as the game would open it on this display.
SDL_Point OpeningSize() {
  constexpr float kLargestWindowShare = 0.9f;
  SDL_Rect usable{0, 0, kWidth, kHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  const float scale =
      std::min(usable.w * kLargestWindowShare / kWidth, usable.h * kLargestWindowShare / kHeight);
  return {static_cast<int>(std::round(kWidth * scale)), static_cast<int>(std::round(kHeight * scale))};
}

}  // namespace

int main() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
  const SDL_Point size = OpeningSize();
  SDL_Window* window =
      SDL_CreateWindow("Bare SDL", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return 1;
  SDL_ShowWindow(window);

  SDL_Event event;
  while (SDL_PollEvent(&event)) continue;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  Bench::Report("first_frame_ns", static_cast<double>(Bench::SteadyNanoseconds()));

  SDL_HideWindow(window);
  std::atomic<bool> isDone = false;
  std::thread measure = Bench::MeasureHidden([&] { isDone = true; });
  while (!isDone) SDL_WaitEventTimeout(&event, 200);
  measure.join();
  Bench::Report("peak_kib", Bench::PeakKib());
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
