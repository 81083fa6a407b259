/*
 * Draws a sprite at the element's size, whole or filled in part from one side. A sliced sprite is
 * laid out anew in the filled area, while a plain one is drawn in full behind a clip.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/render/draw_list.h"

namespace Gui {

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
  m_sprite = std::move(sprite);
  if (m_sprite && Size() == Vec2(0)) SetSize(m_sprite->Size());
}

void Image::SetFill(FillDirection direction, float fraction) {
  m_fillDirection = direction;
  m_fill = std::clamp(fraction, 0.0f, 1.0f);
}

Rect Image::FilledArea() const {
  const Vec2 filled = Size() * m_fill;
  switch (m_fillDirection) {
    case FillDirection::Right: return {0, 0, filled.x, Height()};
    // At width 200 and fill 0.25 this is x 150, width 50: the right edge stays put.
    case FillDirection::Left: return {Width() - filled.x, 0, filled.x, Height()};
    case FillDirection::Up: return {0, Height() - filled.y, Width(), filled.y};
    case FillDirection::Down: return {0, 0, Width(), filled.y};
  }
  return Area();
}

void Image::Draw(const Canvas& canvas) const {
  if (!m_sprite || m_fill <= 0) return;
  Paint paint = canvas.PaintWith(GetColor());
  if (isAdditive) paint.blend = BlendMode::Additive;
  const Vec2 flip{flipX, flipY};
  // Mirrors within the element's own box: at width 80, flipX maps x to 80 - x.
  const Affine toScreen = canvas.toScreen * Affine::From(Size() * flip, 0, 1.0f - 2.0f * flip);

  if (!m_sprite->slice.IsEmpty()) return canvas.list.AddSliced(*m_sprite, FilledArea(), toScreen, paint);
  const bool isCut = m_fill < 1;
  // Clips with the unflipped transform, so flipX does not turn the fill direction of a cut
  // picture.
  if (isCut) canvas.list.PushClip(canvas.toScreen.Apply(FilledArea()));
  canvas.list.AddSprite(*m_sprite, Area(), toScreen, paint);
  if (isCut) canvas.list.PopClip();
}

}  // namespace Gui
