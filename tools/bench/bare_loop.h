#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <span>

#include "tools/bench/rise.h"

namespace Bench {

/// The game's one window. Throws when there is none.
SDL_Window* GameSdlWindow();

/// A window of its own that draws frames again with nothing but SDL: the least that those pictures can cost
/// on this display. It shares no code with `GameWindow`, so that whatever that wastes shows against it.
class BareLoop {
 public:
  /// Opens it with its top left corner there. Throws when the window cannot be opened.
  BareLoop(SDL_Point corner, int width, int height);

  /// Draws the frames, and returns the milliseconds of each. Their textures are uploaded first, untimed.
  std::vector<double> Replay(std::span<const Frame> frames);

 private:
  std::shared_ptr<SDL_Window> m_window;
  std::shared_ptr<SDL_Renderer> m_renderer;
  /// They belong to the renderer, and go with it.
  std::map<const Platform::Texture*, SDL_Texture*> m_textures{{nullptr, nullptr}};
};

}  // namespace Bench
