/*
 * Draws a sprite around its pivot and reports the matching bounds; both take their size from
 * `Size`.
 */
#include "platform/render/sprite_renderer.h"

namespace Platform {

Rect SpriteRenderer::LocalBounds() const {
  if (!m_sprite) return {};
  const Vec2 size = Size();
  const Vec2 pivot = m_sprite->pivot;
  // The pivot counts down from the top while y points up here: height 2 and pivot 0.25 put the
  // bottom at -1.5.
  const float left = -size.x * (m_flipX ? 1 - pivot.x : pivot.x);
  const float bottom = -size.y * (m_flipY ? pivot.y : 1 - pivot.y);
  // A negative size extends the other way, so the corner moves and the rectangle stays upright.
  return {left + std::min(size.x, 0.f), bottom + std::min(size.y, 0.f), std::abs(size.x), std::abs(size.y)};
}

void SpriteRenderer::Emit(DrawList& list, const Affine& toScreen, const Paint& paint) const {
  if (!m_sprite) return;
  const Vec2 size = Size() * kPixelsPerUnit;
  const Rect area{-size.x * m_sprite->pivot.x, -size.y * m_sprite->pivot.y, size.x, size.y};
  Affine placed = toScreen * kPixelsToUnits;
  // Mirrors about the origin, where the pivot lies, as `LocalBounds` assumes.
  if (m_flipX) placed.xAxis = -placed.xAxis;
  if (m_flipY) placed.yAxis = -placed.yAxis;

  if (m_drawMode == SpriteDrawMode::Sliced) {
    list.AddSliced(*m_sprite, area, placed, paint.Tinted(color));
  } else {
    list.AddSprite(*m_sprite, area, placed, paint.Tinted(color));
  }
}

void SpriteRenderer::CloneOnto(SceneObject& copy) const {
  const auto clone = AddCloneTo<SpriteRenderer>(copy);
  clone->m_sprite = m_sprite;
  clone->color = color;
  clone->m_flipX = m_flipX;
  clone->m_flipY = m_flipY;
  clone->m_drawMode = m_drawMode;
  clone->m_slicedSize = m_slicedSize;
}

}  // namespace Platform
