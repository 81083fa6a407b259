#pragma once

#include "platform/ui/package.h"

namespace Gui {

/// Fills a new component with what its layout describes (docs/formats/ui.md). Throws XmlError for a fault in
/// the layout.
void BuildFromLayout(Component& component, const Layout& layout);

}  // namespace Gui
