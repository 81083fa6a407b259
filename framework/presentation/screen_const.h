#pragma once

#include <string>

#include "framework/prelude.h"

/// The design's measures and the device's. The device's are read when any of them is first used, and then
/// kept until the quit. Every aspect ratio is height over width.
namespace Keltrin::ScreenConst {

inline constexpr int PPU = 100;
inline constexpr int StandardWidth = 720;
inline constexpr int StandardHeight = 1280;
/// A screen larger than this both ways is rendered at `MaxLowerFactor` of its size.
inline constexpr int MaxWidth = 1080;
inline constexpr int MaxHeight = 1920;
inline constexpr float MaxLowerFactor = 0.85f;
inline constexpr int MatchHeight = 1;
inline constexpr int MatchWidth = 0;

inline constexpr Vec2 StandardResolution{StandardWidth, StandardHeight};
/// The orthographic half height that shows the design's height.
inline constexpr float OrthographicSize_1280H = StandardHeight * 0.5f / PPU;
inline constexpr float StandardAspectRatio = static_cast<float>(StandardHeight) / StandardWidth;

Vec2 RawResolution();
/// Starts as the raw resolution; the application lowers it by assignment.
Vec2& CurrResolution();
/// "720x1280": the current resolution, in whole pixels.
std::string CurrResolutionInfo();

inline float CurrAspectRatio() { return RawResolution().y / RawResolution().x; }
inline float AdaptiveWidthCompute() { return StandardAspectRatio * RawResolution().y; }
/// The height that the design's shape would give to the screen's width.
inline float AdaptiveHeightCompute() { return StandardAspectRatio * RawResolution().x; }
inline float AdaptiveWidthRatio() { return RawResolution().x / AdaptiveWidthCompute(); }
inline float AdaptiveHeightRatio() { return RawResolution().y / AdaptiveHeightCompute(); }
inline float WidthRatio() { return RawResolution().x / StandardWidth; }
inline float HeightRatio() { return RawResolution().y / StandardHeight; }

}  // namespace Keltrin::ScreenConst
