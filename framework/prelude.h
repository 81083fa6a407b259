#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/delegate.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/payload.h"

// The framework is written in the platform's vocabulary.
namespace Keltrin {
using namespace Platform;
}
namespace KeltrinPlugin {
using namespace Keltrin;
}
