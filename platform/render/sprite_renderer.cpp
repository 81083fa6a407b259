#include "platform/render/sprite_renderer.h"

namespace Platform {

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  const Vec2 size = Size();
  const float left = -size.x * (flipX ? 1 - sprite->pivot.x : sprite->pivot.x);
  const float bottom = -size.y * (flipY ? sprite->pivot.y : 1 - sprite->pivot.y);
  return {left + std::min(size.x, 0.f), bottom + std::min(size.y, 0.f), std::abs(size.x), std::abs(size.y)};
}

void SpriteRenderer::Emit(DrawList& list, const Affine& toScreen, const Paint& paint) const {
  if (!sprite) return;
  const Vec2 size = Size() * kPixelsPerUnit;
  const Rect area{-size.x * sprite->pivot.x, -size.y * sprite->pivot.y, size.x, size.y};
  Affine placed = toScreen * kPixelsToUnits;
  if (flipX) placed.xAxis = -placed.xAxis;
  if (flipY) placed.yAxis = -placed.yAxis;

  if (drawMode == SpriteDrawMode::Sliced) {
    list.AddSliced(*sprite, area, placed, paint.Tinted(color));
  } else {
    list.AddSprite(*sprite, area, placed, paint.Tinted(color));
  }
}

void SpriteRenderer::CloneOnto(SceneObject& copy) const {
  const auto clone = AddCloneTo<SpriteRenderer>(copy);
  clone->sprite = sprite;
  clone->color = color;
  clone->flipX = flipX;
  clone->flipY = flipY;
  clone->drawMode = drawMode;
  clone->m_slicedSize = m_slicedSize;
}

}  // namespace Platform
