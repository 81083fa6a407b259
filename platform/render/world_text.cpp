/*
 * Measures and draws a text laid out in pixels, applying the same pixel-to-unit scale to both.
 */
#include "platform/render/world_text.h"

namespace Platform {

Rect WorldText::LocalBounds() const {
  if (Text().empty()) return {};
  const Rect lines = m_layout.Bounds();
  // With no outline, a shadow offset of (-3, 2) still widens the box by 3 at either side.
  const Vec2 overhang = Style().outline + glm::abs(Style().shadowOffset);
  return kPixelsToUnits.Apply(Rect::FromCorners(lines.Min() - overhang, lines.Max() + overhang));
}

void WorldText::Emit(DrawList& list, const Affine& toScreen, const Paint& paint) const {
  m_layout.Draw(list, toScreen * kPixelsToUnits, paint);
}

void WorldText::CloneOnto(SceneObject& copy) const {
  const auto clone = AddCloneTo<WorldText>(copy);
  clone->SetText(Text());
  clone->SetStyle(Style());
}

}  // namespace Platform
