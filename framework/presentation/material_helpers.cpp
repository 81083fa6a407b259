/*
 * Writes the fill colour and the phase into the component's property block; each shader property
 * id is looked up on the first call and then shared by all instances through a function's static.
 */
#include "framework/presentation/material_helpers.h"

namespace Keltrin {

void MPBFillColor::SetProperty(const Color& fillColor) {
  static const int id = Shader::PropertyId("_FillColor");
  m_block.SetColor(id, fillColor);
}

void MPBFillColor::SetProperty(float fillPhase) {
  static const int id = Shader::PropertyId("_FillPhase");
  m_block.SetFloat(id, fillPhase);
}

void MPBFillColor::SetProperty(const Color& fillColor, float fillPhase) {
  SetProperty(fillColor);
  SetProperty(fillPhase);
}

}  // namespace Keltrin
