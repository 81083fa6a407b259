#pragma once

namespace UI {

/// Registers the component classes of every package. Must run before the first screen is built.
void BindAllPackages();

}  // namespace UI
