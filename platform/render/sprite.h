#pragma once

#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace Platform {

/// Widths of the edges of a nine-slice picture that keep their size when it is stretched.
struct SliceBorders {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool IsEmpty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};

/// One picture within a texture, which it usually shares with others.
struct Sprite {
  std::string name;
  std::shared_ptr<const Texture> texture;
  Rect rect;               ///< texture pixels, from the top left
  Vec2 pivot{0.5f, 0.5f};  ///< fractions of the size, from the top left
  SliceBorders slice;      ///< design pixels
  float density = 1;       ///< texture pixels to a design pixel

  /// The whole texture as one picture.
  static std::shared_ptr<Sprite> Of(std::shared_ptr<const Texture> texture, std::string name = {});

  /// Design pixels.
  Vec2 Size() const { return {rect.width / density, rect.height / density}; }
  Vec2 WorldSize() const { return Size() / kPixelsPerUnit; }
};

}  // namespace Platform
