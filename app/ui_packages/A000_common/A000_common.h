#pragma once

#include "app/ui_packages/binding.h"

namespace UI::A000_common {

/// The common kit has no component classes: other layouts use its pieces as plain toolkit elements.
using A000_commonBinder = Binder<>;

}  // namespace UI::A000_common
