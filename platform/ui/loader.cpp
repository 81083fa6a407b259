/*
 * Shows one content at a time, either a picture or a built component. SetUrl looks the item up in
 * the packages, lets SetSprite replace the old content, then builds a component if the item has a
 * layout. Draw works out scale and corner from the content's size each time, so a resize of either
 * needs no further step.
 */
#include "platform/ui/loader.h"

#include <algorithm>

#include "platform/render/draw_list.h"
#include "platform/ui/object_factory.h"
#include "platform/ui/package.h"

namespace Gui {

void Loader::SetUrl(std::string_view url) {
  // Asking again for the same item keeps the component already built; an empty URL goes on, so
  // that it clears the content.
  if (!url.empty() && url == m_url) return;
  const PackageItem item = Package::GetItemByUrl(url);
  SetSprite(item.picture);
  // Stored only now because SetSprite clears m_url.
  m_url = url;
  if (!item.layout) return;
  m_component = ObjectFactory::Build(*item.layout);
  if (Size() == Vec2(0)) SetSize(ContentSize());
}

void Loader::SetSprite(std::shared_ptr<const Sprite> sprite) {
  if (m_component) m_component->Dispose();
  m_url.clear();
  m_sprite = std::move(sprite);
  if (Size() == Vec2(0)) SetSize(ContentSize());
}

Vec2 Loader::ContentSize() const {
  if (m_component) return m_component->Size();
  return m_sprite ? m_sprite->Size() : Vec2(0);
}

void Loader::Draw(const Canvas& canvas) const {
  const Vec2 content = ContentSize();
  if (content.x <= 0 || content.y <= 0) return;
  Vec2 scale = Size() / content;
  // A 100x50 content in a 200x200 frame has scales 2 and 4. Contain takes 2 and starts at (0, 50);
  // Shrink caps that at 1 and starts at (50, 75).
  if (fit != Fit::Stretch) scale = Vec2(std::min(scale.x, scale.y));
  if (fit == Fit::Shrink) scale = glm::min(scale, Vec2(1));
  const Vec2 corner = (Size() - content * scale) / 2.0f;

  if (m_component) {
    Canvas fitted = canvas;
    fitted.toScreen = canvas.toScreen * Affine::From(corner, 0, scale);
    return m_component->Render(fitted);
  }
  const Rect area = Rect::FromCorners(corner, corner + content * scale);
  const Paint paint = canvas.PaintWith(GetColor());
  if (fit == Fit::Stretch) {
    canvas.list.AddSliced(*m_sprite, area, canvas.toScreen, paint);
  } else {
    canvas.list.AddSprite(*m_sprite, area, canvas.toScreen, paint);
  }
}

}  // namespace Gui
