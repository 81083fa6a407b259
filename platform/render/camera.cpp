/*
 * Keeps the list of enabled cameras and converts points between the world, screen pixels and
 * viewport fractions. Enabling and disabling maintain the list that Main and All read, and the
 * conversions rest on PixelRect and PixelsPerUnit.
 */
#include "platform/render/camera.h"

#include "platform/core/immortal.h"
#include "platform/device/display.h"
#include "platform/render/drawing.h"

namespace Platform {

std::vector<Camera*>& Camera::Running() { return Immortal<std::vector<Camera*>>(); }

Handle<Camera> Camera::Main() {
  for (Camera* camera : Running()) {
    if (camera->Object().tag == kMainTag) return camera;
  }
  return {};
}

std::vector<Handle<Camera>> Camera::All() { return {Running().begin(), Running().end()}; }

void Camera::OnEnable() {
  Drawing::Start();
  Running().push_back(this);
}

void Camera::OnDisable() { std::erase(Running(), this); }

Rect Camera::PixelRect() const {
  return Rect::FromCorners(viewport.Min() * Display::Size(), viewport.Max() * Display::Size());
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  return pixels.width / pixels.height;
}

float Camera::PixelsPerUnit(float distance) const {
  const float halfHeight =
      isOrthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
  // With an orthographic size of 5, a full viewport and a display 1000 pixels high, this is 1000 /
  // 10 = 100, whatever the distance.
  return viewport.height * static_cast<float>(Display::Height()) / (2 * halfHeight);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  // The inverse rotation turns the offset into the camera's own axes, where z is the distance that
  // sets the scale.
  const Vec3 seen = glm::inverse(Object().Rotation()) * (world - Object().Position());
  return {PixelRect().Center() + Vec2(seen) * PixelsPerUnit(seen.z), seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  // Undoes WorldToScreenPoint, so `screen.z` must hold the distance from the camera.
  const Vec3 seen{(Vec2(screen) - PixelRect().Center()) / PixelsPerUnit(screen.z), screen.z};
  return Object().Position() + Object().Rotation() * seen;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  const Rect pixels = PixelRect();
  return {(Vec2(screen) - pixels.Min()) / pixels.Size(), screen.z};
}

}  // namespace Platform
