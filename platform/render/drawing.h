#pragma once

#include <filesystem>

#include "platform/render/bitmap.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene_object.h"

namespace Platform {

/// What is painted over the cameras, from back to front.
enum class Overlay { UI, Console };

/// The draw phase of a frame: the cameras and then the overlays fill one draw list. That list reaches pixels
/// only when a window presents it or somebody captures the screen.
namespace Drawing {

/// Adds the draw phase to the frame loop. The first camera or overlay does so by itself.
void Start();
/// Null removes it. `draw` may be called more than once in a frame, so it must change nothing.
void SetOverlay(Overlay overlay, void (*draw)(DrawList& list));

/// Real pixels to a screen pixel, for the frames to come. The window keeps it up to date.
void SetDensity(float density);
/// The list of the last frame.
const DrawList& Frame();

/// Paints the running renderers on and below `root` by their sorting orders, wherever the cameras are.
/// `parentToScreen` maps the space that `root` is placed in (units, y up), so its own placement counts.
void DrawSubtree(DrawList& list, const SceneObject& root, const Affine& parentToScreen,
                 const Paint& paint = {});
/// Keeps the cameras from painting the renderers now on and below `root`, or gives those back to them.
void SetHeldByUI(const SceneObject& root, bool isHeld);

/// The screen as things stand, one pixel to a screen pixel whatever the window's size.
Bitmap Capture();
/// Throws when the file cannot be written.
void CaptureToPng(const std::filesystem::path& file);

}  // namespace Drawing
}  // namespace Platform
