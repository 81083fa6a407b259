/*
 * Draws recorded frames again through plain SDL calls and times each one, in a window apart from
 * the game's. A replay goes through the frames twice: first it uploads the textures it has not
 * met, then it draws against the clock. The uploaded copies stay for later replays.
 */
#include "tools/bench/bare_loop.h"

#include "tools/bench/stopwatch.h"

namespace Bench {
namespace {

using namespace Platform;

// SDL reports failure by a null pointer; this turns it into an exception with SDL's own message,
// before a smart pointer takes hold of it.
template <class T>
T* Checked(T* made) {
  if (!made) throw std::runtime_error(SDL_GetError());
  return made;
}

}  // namespace

SDL_Window* GameSdlWindow() {
  constexpr Uint32 kFewIds = 16;
  // SDL numbers windows from 1, so trying the low ids finds the game's window without its help.
  for (Uint32 id = 1; id < kFewIds; ++id) {
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  }
  throw std::runtime_error("the game has no window");
}

BareLoop::BareLoop(SDL_Point corner, int width, int height)
    : m_window(Checked(SDL_CreateWindow("Bare SDL", corner.x, corner.y, width, height, 0)),
               SDL_DestroyWindow),
      m_renderer(Checked(SDL_CreateRenderer(m_window.get(), -1, 0)), SDL_DestroyRenderer) {}

std::vector<double> BareLoop::Replay(std::span<const Frame> frames) {
  SDL_Renderer* renderer = m_renderer.get();
  for (const Frame& frame : frames) {
    for (const DrawList::Batch& batch : frame.batches) {
      // The map holds null from the start, so a batch without a texture is skipped here and found
      // as null when drawn.
      if (m_textures.contains(batch.texture.get())) continue;
      const Bitmap& picture = batch.texture->Pixels();
      SDL_Texture* copy = Checked(SDL_CreateTexture(
          renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.Width(), picture.Height()));
      SDL_UpdateTexture(copy, nullptr, picture.Pixels().data(),
                        picture.Width() * static_cast<int>(sizeof(Pixel)));
      m_textures[batch.texture.get()] = copy;
    }
  }

  std::vector<double> times;
  for (const Frame& frame : frames) {
    times.push_back(Milliseconds([&] {
      SDL_PumpEvents();
      SDL_RenderClear(renderer);
      for (const DrawList::Batch& batch : frame.batches) {
        if (batch.indices.empty()) continue;
        SDL_Texture* texture = m_textures.at(batch.texture.get());
        const SDL_BlendMode blend =
            batch.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        // SDL takes the blend mode from the texture, or from the renderer when there is none.
        texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);
        // The vertices are passed on uncopied, so the cast below relies on both types having the
        // same layout.
        static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
                      offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));
        SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                           static_cast<int>(batch.vertices.size()), batch.indices.data(),
                           static_cast<int>(batch.indices.size()));
      }
      SDL_RenderPresent(renderer);
    }));
  }
  return times;
}

}  // namespace Bench
