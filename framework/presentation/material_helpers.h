#pragma once

#include "framework/prelude.h"
#include "platform/render/renderer.h"

namespace Keltrin {

/// The ids of the parameters of the framework's shaders.
struct ShaderPropertyConst {
  static inline const int Center = Shader::PropertyId("_Center");
  static inline const int Slider = Shader::PropertyId("_Slider");
  static inline const int SliderX = Shader::PropertyId("_SliderX");
  static inline const int SliderY = Shader::PropertyId("_SliderY");
};

/// Covers what its object's renderer shows with a colour, from not at all at phase 0 to wholly at 1.
/// `SetProperty` only writes the block; nothing shows until it is applied.
class MPBFillColor : public Component {
 public:
  Color color;
  float phase = 0;

  void SetProperty(const Color& fillColor);
  void SetProperty(float fillPhase);
  void SetProperty(const Color& fillColor, float fillPhase);

  /// Writes the block as `SetProperty` does, if given any values, and hands it to the renderer.
  template <class... Values>
  void ApplyPropertyBlock(const Values&... values) {
    if constexpr (sizeof...(values) > 0) SetProperty(values...);
    m_renderer->properties = m_block;
  }
  void ApplyComponentPropertyBlock() { ApplyPropertyBlock(color, phase); }

 protected:
  void OnCreate() override { m_renderer = Object().GetComponent<Renderer>(); }
  void OnDestroy() override { m_block.Clear(); }

 private:
  Handle<Renderer> m_renderer;
  PropertyBlock m_block;
};

/// Marks that authoring tools act on; in the running game they do nothing.
class DrawGizmosLine : public Component {};
class DrawGizmosSphere : public Component {};
class FixABShader : public Component {};

}  // namespace Keltrin
