#pragma once

#include "platform/render/bitmap.h"
#include "platform/render/draw_list.h"

namespace Platform {

/// Paints a draw list on the processor as a graphics card would: bilinear sampling, and no gap or
/// overlap between triangles that share an edge. The picture is the list's screen times its density.
Bitmap Rasterize(const DrawList& list, const Color& background = {0, 0, 0, 1});

}  // namespace Platform
