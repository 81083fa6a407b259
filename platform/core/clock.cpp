/*
 * Keeps scaled, unscaled and wall time in shared variables that move only when a frame begins.
 * After BeginFrame, NextFixedStep must be called until it returns false. Until then Time and
 * DeltaTime answer for the fixed step instead of the frame.
 */
#include "platform/core/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

namespace Platform::Clock {
namespace {

/// A stall moves the game on by no more than this, so it never has to race to catch up.
constexpr double kLongestFrame = 1.0 / 3;

double g_time = 0;
double g_delta = 0;
double g_unscaledTime = 0;
double g_unscaledDelta = 0;
float g_scale = 1;
std::int64_t g_frames = 0;
std::int64_t g_fixedSteps = 0;
bool g_inFixedStep = false;
std::optional<double> g_virtualEpoch;  ///< Wall time at unscaled time 0.

}  // namespace

double Time() { return g_inFixedStep ? g_fixedSteps * kFixedStep : g_time; }
float DeltaTime() { return static_cast<float>(g_inFixedStep ? kFixedStep : g_delta); }
double UnscaledTime() { return g_unscaledTime; }
float UnscaledDeltaTime() { return static_cast<float>(g_unscaledDelta); }
std::int64_t FrameCount() { return g_frames; }
float TimeScale() { return g_scale; }
void SetTimeScale(float scale) { g_scale = std::max(scale, 0.0f); }

double WallTime() {
  if (g_virtualEpoch) return *g_virtualEpoch + g_unscaledTime;
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Taking off the time already passed makes WallTime return `now` at once: 1000 set at 5 seconds
// gives an epoch of 995.
void UseVirtualWallTime(double now) { g_virtualEpoch = now - g_unscaledTime; }

int UtcOffset(double wallTime) {
  const auto seconds = static_cast<std::time_t>(wallTime);
  std::tm local{};
  return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void BeginFrame(double elapsed) {
  ++g_frames;
  g_unscaledDelta = elapsed;
  g_unscaledTime += elapsed;
  // The cap comes before the scale: 2 seconds at half speed move the game by 1/6 second.
  g_delta = std::min(elapsed, kLongestFrame) * g_scale;
  g_time += g_delta;
}

void Reset() {
  g_time = g_delta = g_unscaledTime = g_unscaledDelta = 0;
  g_scale = 1;
  g_frames = g_fixedSteps = 0;
  g_inFixedStep = false;
  g_virtualEpoch.reset();
}

bool NextFixedStep() {
  constexpr double kRounding = 1e-9;
  // Game time going from 0 to 0.05 yields steps at 0.02 and 0.04, then false. The margin admits a
  // step when the summed frame times fall short by a rounding error.
  g_inFixedStep = (g_fixedSteps + 1) * kFixedStep <= g_time + kRounding;
  if (g_inFixedStep) ++g_fixedSteps;
  return g_inFixedStep;
}

}  // namespace Platform::Clock
