#pragma once

#include "platform/ui/layout/source.h"

namespace Gui {

/// Reads a <transition>, once the elements that it names exist.
Owned<Transition> ReadTransition(const Source& source, const Scope& scope);

}  // namespace Gui
