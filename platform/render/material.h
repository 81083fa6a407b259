#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/draw_list.h"

namespace Platform {

/// A named way of combining a picture with what lies behind it.
struct Shader {
  std::string name;
  BlendMode blend = BlendMode::Normal;

  /// The same number for the same parameter name, for the whole run.
  static int PropertyId(std::string_view name);
};

/// How a renderer's geometry is drawn.
struct Material {
  static constexpr int kDefaultQueue = 3000;

  BlendMode blend = BlendMode::Normal;
  Color color{1, 1, 1, 1};          ///< multiplies the renderer's own colours
  int renderQueue = kDefaultQueue;  ///< among renderers of one sorting order, the lower is drawn first
};

/// Shader parameters for one renderer. Drawing reads "_FillColor" and "_FillPhase": the picture is
/// covered with that colour, from not at all at phase 0 to wholly at 1.
class PropertyBlock {
 public:
  void SetFloat(int id, float value) { m_floats[id] = value; }
  void SetColor(int id, const Color& value) { m_colors[id] = value; }
  /// Zero, or transparent black, for a parameter that was never set.
  float GetFloat(int id) const;
  Color GetColor(int id) const;
  bool IsEmpty() const { return m_floats.empty() && m_colors.empty(); }
  void Clear() { *this = {}; }

 private:
  std::map<int, float> m_floats;
  std::map<int, Color> m_colors;
};

}  // namespace Platform
