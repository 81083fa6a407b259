/*
 * Fills one draw list a frame, first from the cameras and then from the overlays in array order.
 * The draw step trims the glyph atlas, fills the stored list and last announces visibility. A
 * capture goes through the same filling with a list of its own at density 1, and neither trims nor
 * announces. All of them share one State, which the shutdown step puts back to its defaults.
 */
#include "platform/render/drawing.h"

#include <array>

#include "platform/core/frame_loop.h"
#include "platform/core/immortal.h"
#include "platform/core/log.h"
#include "platform/device/display.h"
#include "platform/render/font.h"
#include "platform/render/rasterizer.h"
#include "platform/render/world_painter.h"

namespace Platform::Drawing {
namespace {

struct State {
  DrawList frame;
  WorldPainter painter;
  std::array<void (*)(DrawList&), 2> overlays{};
  float density = 1;
};

void Fill(DrawList& list, float density) {
  State& state = Immortal<State>();
  list.Reset(Display::Size(), density);
  Guarded([&] { state.painter.PaintCameras(list); });
  for (const auto overlay : state.overlays) {
    // Clips that a failed painter or overlay left pushed would otherwise cut what the next overlay
    // draws.
    list.ClearClips();
    if (overlay) Guarded([&] { overlay(list); });
  }
}

void DrawFrame() {
  State& state = Immortal<State>();
  // Comes before anything is painted, because glyphs point into atlas pages that this may free.
  Font::TrimAtlas();
  Fill(state.frame, state.density);
  state.painter.AnnounceVisibility();
}

void Release() { Immortal<State>() = {}; }

}  // namespace

void Start() {
  FrameLoop::AddStep(Phase::Draw, DrawFrame);
  FrameLoop::AddStep(Phase::Shutdown, Release);
}

void SetOverlay(Overlay overlay, void (*draw)(DrawList&)) {
  Start();
  Immortal<State>().overlays.at(static_cast<std::size_t>(overlay)) = draw;
}

void SetDensity(float density) { Immortal<State>().density = density; }

const DrawList& Frame() { return Immortal<State>().frame; }

void DrawSubtree(DrawList& list, const SceneObject& root, const Affine& parentToScreen, const Paint& paint) {
  Immortal<State>().painter.PaintSubtree(list, root, parentToScreen, paint);
}

void SetHeldByUI(const SceneObject& root, bool isHeld) {
  for (const Handle<Renderer>& renderer : root.GetComponentsInChildren<Renderer>(true)) {
    renderer->isHeldByUI = isHeld;
  }
}

Bitmap Capture() {
  DrawList list;
  Fill(list, 1);
  return Rasterize(list);
}

void CaptureToPng(const std::filesystem::path& file) { Capture().SavePng(file); }

}  // namespace Platform::Drawing
