#pragma once

#include <optional>
#include <string_view>

namespace Platform {

/// How progress is spread over time. `In` starts gently, `Out` ends gently, `InOut` does both.
enum class Ease {
  Linear,
  // Each family lists In, Out and InOut in this order.
  // clang-format off
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuint, OutQuint, InOutQuint,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  // clang-format on
};

/// Progress at the share `t` of the time: exactly 0 up to 0, exactly 1 from 1 on.
float Eased(Ease ease, float t);

/// By its name in asset files: "linear", "out-back", "in-out-sine".
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace Platform
