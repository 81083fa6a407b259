/*
 * Lets all enabled overlays share the one console drawing hook: the first to come sets it, and the
 * last to go clears it.
 */
#include "platform/debug/debug_overlay.h"

#include "platform/core/immortal.h"
#include "platform/render/drawing.h"

namespace Platform {
namespace {

std::vector<const DebugOverlay*>& Running() { return Immortal<std::vector<const DebugOverlay*>>(); }

}  // namespace

void DebugOverlay::OnEnable() {
  Running().push_back(this);
  Drawing::SetOverlay(Overlay::Console, DrawAll);
}

void DebugOverlay::OnDisable() {
  std::erase(Running(), this);
  if (Running().empty()) Drawing::SetOverlay(Overlay::Console, nullptr);
}

void DebugOverlay::DrawAll(DrawList& list) {
  for (const DebugOverlay* overlay : Running()) overlay->Draw(list);
}

void ScreenText::Draw(DrawList& list) const {
  // Flips the vertical offset: on a screen 1000 pixels high, an offset of 30 puts the text's top
  // at 970.
  layout.Draw(list, Affine::From({pixelOffset.x, list.ScreenSize().y - pixelOffset.y}));
}

}  // namespace Platform
