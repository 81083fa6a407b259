/*
 * Fits cameras and a full-screen sprite to the display's shape, each at a single moment and not
 * continuously.
 */
#include "framework/presentation/screen_adaptive.h"

#include "framework/presentation/screen_const.h"
#include "platform/device/display.h"

namespace Keltrin {
namespace {

constexpr float kDesignFieldOfView = 60;
/// Just behind the other sprites of its sorting order.
constexpr int kFullSpriteQueue = 2980;

}  // namespace

void CameraAdaptive::DoAdaptive() {
  cameraCom = Object().GetComponent<Camera>();
  Adaptive();
}

void CameraAdaptive::Adaptive() {
  using namespace ScreenConst;
  if (!cameraCom) return;
  cameraCom->isOrthographic = isOrthographic;

  const Vec2 screen = Display::Size();
  const bool isTaller = CurrAspectRatio() > StandardAspectRatio;
  if (isOrthographic) {
    // With a half height of 6.4, a 720x1600 screen gives 6.4 * 1600 / 1280 = 8, which keeps the
    // design's half width of 3.6.
    cameraCom->orthographicSize =
        orthographicSize * (isTaller ? screen.y / (StandardAspectRatio * screen.x) : 1);
  } else {
    // The same 720x1600 screen gives a design height of 1600, and so a field of view of 1600 /
    // 1280 * 60 = 75 degrees.
    const float designHeight =
        isTaller ? std::nearbyint(StandardWidth / screen.x * screen.y) : StandardHeight;
    cameraCom->fieldOfView = designHeight / StandardHeight * kDesignFieldOfView;
  }
}

void Camera2DBGAdaptive::OnStart() {
  const auto camera = Object().GetComponent<Camera>();
  const float aspect = Display::Size().x / Display::Size().y;
  // The visible width is 2 * half height * aspect, so 6.4 units at an aspect of 0.45 need about
  // 7.11. A camera that already shows more keeps its size.
  camera->orthographicSize = std::max(camera->orthographicSize, devWidth / (2 * aspect));
}

void SpriteFullAdaptive::OnCreate() {
  spriteRenderer = Object().GetComponent<SpriteRenderer>();
  spriteRenderer->material.renderQueue = kFullSpriteQueue;
  const Handle<Camera> camera = Camera::Main();
  if (!camera || !spriteRenderer->GetSprite()) return;
  camera->Object().SetRotation(kNoRotation);

  const Vec2 visible = camera->PixelRect().Size() / camera->PixelsPerUnit(distance);
  Object().SetLocalPosition({Vec2(camera->Object().Position()), distance});
  Object().SetLocalScale({visible / spriteRenderer->GetSprite()->WorldSize(), 0});
}

}  // namespace Keltrin
