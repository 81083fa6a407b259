#pragma once

#include <optional>
#include <utility>

#include "platform/render/renderer.h"

namespace Platform {

enum class SpriteDrawMode { Simple, Sliced };

/// Shows one picture with its pivot on the object's origin.
///
/// What decides its outline is set through the setters, so that `BoundsStamp` knows of every change.
class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() { StampBounds(); }

  Color color;

  /// Null shows nothing.
  const std::shared_ptr<const Sprite>& GetSprite() const { return m_sprite; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) {
    m_sprite = std::move(sprite);
    StampBounds();
  }
  bool FlipX() const { return m_flipX; }
  void SetFlipX(bool isFlipped) { ChangeBounds(m_flipX, isFlipped); }
  bool FlipY() const { return m_flipY; }
  void SetFlipY(bool isFlipped) { ChangeBounds(m_flipY, isFlipped); }
  SpriteDrawMode DrawMode() const { return m_drawMode; }
  void SetDrawMode(SpriteDrawMode mode) { ChangeBounds(m_drawMode, mode); }

  /// The drawn size in units, before the object's scale: the sprite's own, unless it is sliced and was set.
  Vec2 Size() const {
    if (m_drawMode == SpriteDrawMode::Sliced && m_slicedSize) return *m_slicedSize;
    return m_sprite ? m_sprite->WorldSize() : Vec2{0, 0};
  }
  void SetSize(Vec2 size) {
    m_slicedSize = size;
    StampBounds();
  }

  Rect LocalBounds() const override;
  void Emit(DrawList& list, const Affine& toScreen, const Paint& paint) const override;
  void CloneOnto(SceneObject& copy) const override;

 private:
  template <class T>
  void ChangeBounds(T& field, T value) {
    if (std::exchange(field, value) != value) StampBounds();
  }

  std::shared_ptr<const Sprite> m_sprite;
  bool m_flipX = false;
  bool m_flipY = false;
  SpriteDrawMode m_drawMode = SpriteDrawMode::Simple;
  std::optional<Vec2> m_slicedSize;
};

}  // namespace Platform
