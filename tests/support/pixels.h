/*
 * Builds the scene objects that rendering tests need and compares the colours they read back. The
 * creating functions return the component and not its object, so a caller can go on setting up the
 * renderer or the camera.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace Platform {

// It has to stand in the namespace of Pixel, because the test library finds it by
// argument-dependent lookup. The unary plus turns each channel into an int, so that 255 prints as
// a number and not as a character.
inline void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << '(' << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ')';
}

}  // namespace Platform

namespace Testing {

inline constexpr Platform::Pixel kBlack{0, 0, 0, 255};
inline constexpr Platform::Pixel kWhite{255, 255, 255, 255};
inline constexpr Platform::Pixel kRed{255, 0, 0, 255};
inline constexpr Platform::Pixel kGreen{0, 255, 0, 255};
inline constexpr Platform::Pixel kBlue{0, 0, 255, 255};

// Alpha is left out of the comparison. The tolerance is inclusive and holds for each channel
// alone: with 2, a red of 253 matches 255 and 252 does not.
MATCHER_P2(IsNearColor, expected, tolerance, "") {
  return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
         std::abs(arg.b - expected.b) <= tolerance;
}

/// A picture of one colour, in a texture of its own.
inline std::shared_ptr<Platform::Sprite> PlainSprite(Platform::Pixel color, int width = 100,
                                                     int height = 100) {
  return Platform::Sprite::Of(Platform::Texture::FromBitmap(Platform::Bitmap(width, height, color)));
}

inline Platform::Handle<Platform::SpriteRenderer> AddSprite(
    std::shared_ptr<const Platform::Sprite> sprite, Platform::Vec3 position = {0, 0, 0},
    Platform::Handle<Platform::SceneObject> parent = {}) {
  const auto object = Platform::SceneObject::Create("sprite", parent);
  object->SetLocalPosition(position);
  const auto renderer = object->AddComponent<Platform::SpriteRenderer>();
  renderer->SetSprite(std::move(sprite));
  return renderer;
}

/// The main camera, at the origin; on the default screen it shows 100 pixels to a unit.
inline Platform::Handle<Platform::Camera> AddCamera() {
  const auto object = Platform::SceneObject::Create("camera");
  object->tag = Platform::Camera::kMainTag;
  const auto camera = object->AddComponent<Platform::Camera>();
  camera->orthographicSize = 6.4f;
  // Sprites stand at z 0 by default, as the camera does, so the near plane has to lie behind it.
  camera->nearClip = -30;
  return camera;
}

}  // namespace Testing
