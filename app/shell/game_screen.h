#pragma once

#include "app/shell/buses.h"
#include "app/shell/common_ui_config.h"
#include "framework/presentation/screen.h"
#include "framework/util/text_format.h"

namespace ProjectApp {

// What every screen of the game includes.

using TextFormat::Format;
using TextFormat::ToText;

/// The usual description of a popup: on that layer, over the dimming mask.
inline void DescribePopup(UIInfo& info, UILayerType layer = UILayerType::Top) {
  info.layerType = layer;
  info.isNeedUIMask = true;
}

}  // namespace ProjectApp
