#pragma once

#include "framework/prelude.h"
#include "framework/util/log_util.h"
#include "platform/render/sprite_renderer.h"

namespace Keltrin {

/// Measures its object's sprite when it starts, for sorting things that stand on a floor. World units.
class FloorSprite : public Component {
 public:
  explicit FloorSprite(float floorHeight = 0) : m_floorHeight(floorHeight) {}

  Handle<SpriteRenderer> spriteRenderer;

  float SpriteHalfWidth() const { return m_spriteHalfWidth; }
  float SpriteHalfHeight() const { return m_spriteHalfHeight; }
  /// Of the floor line, above the sprite's foot.
  float FloorHeight() const { return m_floorHeight; }

 protected:
  void OnStart() override {
    spriteRenderer = Object().GetComponent<SpriteRenderer>();
    const Rect bounds = spriteRenderer->Bounds();
    m_spriteHalfWidth = bounds.width / 2;
    m_spriteHalfHeight = bounds.height / 2;
  }

  float m_spriteHalfWidth = 0;
  float m_spriteHalfHeight = 0;
  float m_floorHeight;
};

/// For a floor seen straight on.
class PosSortingOrder2D : public FloorSprite {
 public:
  using FloorSprite::FloorSprite;

  static inline int BasicsSortingNumer = 100;

 private:
  void ClearFloorHeight() {
    m_floorHeight = 0;
    LogUtil::Log("ClearFloorHeight");
  }
  static void DebugSortingOrder() { LogUtil::Log("DebugSortingOrder"); }
};

/// For a floor seen at thirty degrees.
class Tan30SortingOrder2D : public FloorSprite {
 public:
  using FloorSprite::FloorSprite;
};

}  // namespace Keltrin
