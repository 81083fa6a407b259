#pragma once

#include "platform/ui/layout/source.h"

namespace Gui {

Owned<Controller> ReadController(const Source& source);

/// Ties the element to the controllers that its `show`, its `tab` and its <when> tags name, and gives it the
/// look of their present pages.
void BindToPages(Element& element, const Source& source, const Scope& scope);

}  // namespace Gui
