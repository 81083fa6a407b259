/*
 * Makes a sprite that covers a whole texture.
 */
#include "platform/render/sprite.h"

#include <stdexcept>

namespace Platform {

std::shared_ptr<Sprite> Sprite::Of(std::shared_ptr<const Texture> texture, std::string name) {
  if (!texture) throw std::invalid_argument("A sprite needs a texture");
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  // Read before the move below, which leaves `texture` null.
  sprite->rect = {0, 0, texture->Size().x, texture->Size().y};
  sprite->texture = std::move(texture);
  return sprite;
}

}  // namespace Platform
