#pragma once

#include "framework/prelude.h"
#include "platform/render/camera.h"

/// The game's camera and the UI's stand far apart, so that neither sees the other's content.
namespace Keltrin::CameraConst {

inline constexpr int MainDepth = 0;
inline constexpr int UICameraDepth = 10;
inline constexpr int CameraZPos = 0;
inline constexpr int CameraPosValue = 100;
inline constexpr int UICameraPosValue = 10000;
inline constexpr Vec3 MainCameraPos{CameraPosValue, CameraPosValue, CameraZPos};
inline constexpr Vec3 UICameraPos{UICameraPosValue, UICameraPosValue, CameraZPos};

}  // namespace Keltrin::CameraConst

/// Layer names and their indices.
namespace Keltrin::LayerMaskConst {

inline constexpr char Everything_Name[] = "Everything";
inline constexpr char Default_Name[] = "Default";
inline constexpr char UI_Name[] = "UI";

inline constexpr int Everything = Layers::FromName(Everything_Name);  ///< -1: it is no layer
inline constexpr int Default = Layers::FromName(Default_Name);
inline constexpr int UI = Layers::FromName(UI_Name);

}  // namespace Keltrin::LayerMaskConst
