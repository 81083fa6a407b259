#pragma once

#include <string>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/ui/package.h"

namespace Gallery {

/// A picture of one component in one state.
struct Portrait {
  std::string name;  ///< "<component>" or "<component>.<page>".
  Platform::Bitmap picture;
};

/// The component as it is built, on each page of each controller, and with its lists empty. One of the design
/// size is a screen, and is drawn at the size of the stage.
std::vector<Portrait> TakePortraits(const Gui::Layout& layout);

/// All of them on one picture, each above its name. A picture equal to an earlier one is left out.
Platform::Bitmap MakeContactSheet(const std::vector<Portrait>& portraits);

}  // namespace Gallery
