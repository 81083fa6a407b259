#pragma once

#include <vector>

#include "tools/cooker/image.h"

namespace Cooker {

/// Where rectangles lie on one atlas page.
struct PageLayout {
  struct Place {
    size_t index;  ///< Into the sizes that were packed.
    int x, y;
  };

  Size size;
  std::vector<Place> places;
};

/// Arranges rectangles on as few pages as it can, each page cut to its content and at most `maxSide` a side.
std::vector<PageLayout> Pack(const std::vector<Size>& sizes, int maxSide);

}  // namespace Cooker
