#include "tools/bench/bare_loop.h"

#include <SDL.h>

#include <map>

#include "tools/bench/stopwatch.h"

namespace Bench {
namespace {

using namespace Platform;

/// They belong to the renderer, and go with it.
using Textures = std::map<const Texture*, SDL_Texture*>;

template <class T>
T* Checked(T* made) {
  if (!made) throw std::runtime_error(SDL_GetError());
  return made;
}

Textures UploadAll(SDL_Renderer* renderer, const std::vector<Frame>& frames) {
  Textures textures{{nullptr, nullptr}};
  for (const Frame& frame : frames) {
    for (const DrawList::Batch& batch : frame.batches) {
      if (textures.contains(batch.texture.get())) continue;
      const Bitmap& picture = batch.texture->Pixels();
      SDL_Texture* copy = Checked(SDL_CreateTexture(
          renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.Width(), picture.Height()));
      SDL_UpdateTexture(copy, nullptr, picture.Pixels().data(),
                        picture.Width() * static_cast<int>(sizeof(Pixel)));
      textures[batch.texture.get()] = copy;
    }
  }
  return textures;
}

/// Shares no code with `GameWindow`, so that whatever that wastes shows against it.
void Draw(SDL_Renderer* renderer, const Textures& textures, const Frame& frame) {
  SDL_PumpEvents();
  SDL_RenderClear(renderer);
  for (const DrawList::Batch& batch : frame.batches) {
    if (batch.indices.empty()) continue;
    SDL_Texture* texture = textures.at(batch.texture.get());
    const SDL_BlendMode blend = batch.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
                  offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));
    SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                       static_cast<int>(batch.vertices.size()), batch.indices.data(),
                       static_cast<int>(batch.indices.size()));
  }
  SDL_RenderPresent(renderer);
}

}  // namespace

std::vector<double> ReplayBare(const std::vector<Frame>& frames, int width, int height) {
  const std::shared_ptr<SDL_Window> window(
      Checked(SDL_CreateWindow("Bare SDL", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0)),
      SDL_DestroyWindow);
  const std::shared_ptr<SDL_Renderer> renderer(Checked(SDL_CreateRenderer(window.get(), -1, 0)),
                                               SDL_DestroyRenderer);
  const Textures textures = UploadAll(renderer.get(), frames);

  std::vector<double> times;
  for (const Frame& frame : frames)
    times.push_back(Milliseconds([&] { Draw(renderer.get(), textures, frame); }));
  return times;
}

}  // namespace Bench
