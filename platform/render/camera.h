#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

namespace Platform {

class Texture;

/// The named values of `SceneObject::layer`.
namespace Layers {

inline constexpr int kDefault = 0;
inline constexpr int kUI = 5;

/// -1 for a name that is no layer.
constexpr int FromName(std::string_view name) {
  return name == "Default" ? kDefault : name == "UI" ? kUI : -1;
}
constexpr std::uint32_t MaskOf(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0; }

}  // namespace Layers

enum class CameraClear { SolidColor, DepthOnly };

/// A view of the world along its object's z axis. Enabled cameras paint in the order of their depths.
///
/// Screen points are in pixels from the BOTTOM left, and viewport points run from (0, 0) there to (1, 1);
/// the z of both is the distance in front of the camera.
class Camera : public Component {
 public:
  static constexpr std::string_view kMainTag = "MainCamera";

  /// The first enabled camera whose object has the main tag, or null.
  static Handle<Camera> Main();
  /// The enabled cameras, in the order they were enabled.
  static std::vector<Handle<Camera>> All();

  bool isOrthographic = true;
  float orthographicSize = 5;  ///< half the height of the view, in units
  float fieldOfView = 60;      ///< vertical, in degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  float depth = 0;
  std::uint32_t cullingMask = ~0u;  ///< a bit for each layer that it sees
  CameraClear clear = CameraClear::SolidColor;
  Color background = Color::Black();
  Rect viewport{0, 0, 1, 1};  ///< fractions of the screen, from the bottom left

  /// Shown behind everything that the camera sees, as large as fits inside its view.
  std::shared_ptr<const Texture> backdrop;

  /// Width over height.
  float Aspect() const;
  /// In screen pixels, from the bottom left.
  Rect PixelRect() const;
  /// Screen pixels to a unit, for something that far in front of the camera.
  float PixelsPerUnit(float distance) const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class WorldPainter;
  static std::vector<Camera*>& Running();
};

}  // namespace Platform
