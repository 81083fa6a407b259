#pragma once

#include "framework/prelude.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace Keltrin {

/// Widens the view of its object's camera on screens taller than the design, so that the design's whole
/// width stays visible.
class CameraAdaptive : public Component {
 public:
  bool isOrthographic = false;
  float orthographicSize = 0;  ///< The design's half height.
  Handle<Camera> cameraCom;

  /// Takes its object's camera and fits it.
  void DoAdaptive();

 private:
  void Adaptive();
};

/// Zooms its object's camera out, when it starts, until the background's whole width fits.
class Camera2DBGAdaptive : public Component {
 public:
  float devHeight = 9.6f;  ///< The background's size in world units; only the width decides.
  float devWidth = 6.4f;

 protected:
  void OnStart() override;
};

/// Stretches its object's sprite, when it is created, over exactly what the main camera sees.
class SpriteFullAdaptive : public Component {
 public:
  float distance = 1;  ///< From the camera.
  Handle<SpriteRenderer> spriteRenderer;

 protected:
  void OnCreate() override;
};

}  // namespace Keltrin
