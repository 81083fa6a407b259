#pragma once

#include <optional>

#include "platform/render/renderer.h"

namespace Platform {

enum class SpriteDrawMode { Simple, Sliced };

/// Shows one picture with its pivot on the object's origin.
class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<const Sprite> sprite;  ///< null shows nothing
  Color color;
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;

  /// The drawn size in units, before the object's scale: the sprite's own, unless it is sliced and was set.
  Vec2 Size() const {
    if (drawMode == SpriteDrawMode::Sliced && m_slicedSize) return *m_slicedSize;
    return sprite ? sprite->WorldSize() : Vec2{0, 0};
  }
  void SetSize(Vec2 size) { m_slicedSize = size; }

  Rect LocalBounds() const override;
  void Emit(DrawList& list, const Affine& toScreen, const Paint& paint) const override;
  void CloneOnto(SceneObject& copy) const override;

 private:
  std::optional<Vec2> m_slicedSize;
};

}  // namespace Platform
