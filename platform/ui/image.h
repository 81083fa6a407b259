#pragma once

#include <memory>

#include "platform/ui/element.h"

namespace Platform {
struct Sprite;
}

namespace Gui {

/// The way in which a partly filled picture grows.
enum class FillDirection { Right, Left, Up, Down };

/// A picture stretched to the element's size, nine-sliced if the picture has slice borders.
class Image : public Element {
 public:
  std::string_view Kind() const override { return "image"; }

  const std::shared_ptr<const Sprite>& GetSprite() const { return m_sprite; }
  /// An image that has no size yet takes the picture's.
  void SetSprite(std::shared_ptr<const Sprite> sprite);
  /// Shows only a fraction: a sliced picture is shortened and keeps its ends, any other is cut.
  void SetFill(FillDirection direction, float fraction);

  bool flipX = false;
  bool flipY = false;
  bool isAdditive = false;

 protected:
  void Draw(const Canvas& canvas) const override;
  bool HasInk() const override { return m_sprite != nullptr; }

 private:
  Rect FilledArea() const;

  std::shared_ptr<const Sprite> m_sprite;
  FillDirection m_fillDirection = FillDirection::Right;
  float m_fill = 1;
};

}  // namespace Gui
