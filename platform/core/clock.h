#pragma once

#include <cstdint>

/// The one clock of the game, in seconds. It moves only when the frame loop steps, so every reader in a frame
/// sees the same time.
namespace Platform::Clock {

/// Seconds of game time in one fixed step.
inline constexpr double kFixedStep = 0.02;

/// Game time since the start: scaled, and held back after a stall. Inside a fixed step, that step's time.
double Time();
/// Game time that this frame covers; inside a fixed step, `kFixedStep`.
float DeltaTime();

/// Time since the start as it really passed.
double UnscaledTime();
float UnscaledDeltaTime();

std::int64_t FrameCount();

float TimeScale();
/// 0 stops game time. Negative values count as 0.
void SetTimeScale(float scale);

/// Seconds since 1970-01-01 00:00 UTC: the system's, unless `UseVirtualWallTime` was called.
double WallTime();
/// From now on wall time starts at `now` and moves with unscaled time, so that a run repeats exactly.
void UseVirtualWallTime(double now);
/// Seconds that local time is ahead of UTC at that wall time.
int UtcOffset(double wallTime);

// For the frame loop.
void BeginFrame(double elapsed);
/// Back to time 0 of frame 0 at a scale of 1, on the system's wall time.
void Reset();
/// Enters the next fixed step that game time has reached; false, and back in the frame, when there is none.
bool NextFixedStep();

}  // namespace Platform::Clock
