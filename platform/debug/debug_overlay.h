#pragma once

#include "platform/render/text_layout.h"
#include "platform/scene/component.h"

namespace Platform {

/// A component that paints over the world and the UI while it runs. While none runs, they cost nothing. A
/// derived class that overrides `OnEnable` or `OnDisable` calls the base's.
class DebugOverlay : public Component {
 protected:
  /// May be called more than once in a frame.
  virtual void Draw(DrawList& list) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  static void DrawAll(DrawList& list);
};

/// A text in screen pixels.
class ScreenText : public DebugOverlay {
 public:
  TextLayout layout;
  Vec2 pixelOffset{0, 0};  ///< Of the text's top left, from the screen's BOTTOM left.

 private:
  void Draw(DrawList& list) const override;
};

}  // namespace Platform
