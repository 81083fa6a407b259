/*
 * Keeps one list of plain functions for each phase and runs the lists in phase order. `Step` hands
 * the frame's length to the clock, repeats the fixed phases while the clock has a fixed step due,
 * and frees retired objects last. Lists and quit flags live in one immortal state.
 */
#include "platform/core/frame_loop.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/handle.h"
#include "platform/core/immortal.h"
#include "platform/core/log.h"

namespace Platform::FrameLoop {
namespace {

struct State {
  std::array<std::vector<void (*)()>, static_cast<std::size_t>(Phase::Shutdown) + 1> steps;
  bool isQuitRequested = false;
  bool isShuttingDown = false;
  int exitCode = 0;
};

void Run(Phase first, Phase last) {
  for (auto phase = static_cast<std::size_t>(first); phase <= static_cast<std::size_t>(last); ++phase) {
    const auto& steps = Immortal<State>().steps[phase];
    // Indexing and rereading the size let the list grow and reallocate under the loop; a step
    // added to this phase still runs in this pass.
    for (std::size_t i = 0; i < steps.size(); ++i) Guarded(+steps[i]);  // A step may add steps.
  }
}

}  // namespace

void AddStep(Phase phase, void (*step)()) {
  auto& steps = Immortal<State>().steps[static_cast<std::size_t>(phase)];
  if (std::ranges::find(steps, step) == steps.end()) steps.push_back(step);
}

void Step(double elapsed) {
  Clock::BeginFrame(elapsed);
  Run(Phase::Network, Phase::Start);
  while (Clock::NextFixedStep()) Run(Phase::FixedUpdate, Phase::AfterPhysics);
  Run(Phase::Update, Phase::EndOfFrame);
  FreeRetired();
}

void RequestQuit(int exitCode) {
  State& state = Immortal<State>();
  state.isQuitRequested = true;
  // Zero keeps an earlier code: requests with 3 and then 0 exit with 3.
  if (exitCode != 0) state.exitCode = exitCode;
}

bool IsQuitRequested() { return Immortal<State>().isQuitRequested; }
int ExitCode() { return Immortal<State>().exitCode; }
bool IsShuttingDown() { return Immortal<State>().isShuttingDown; }

void Reset() {
  State& state = Immortal<State>();
  state.isQuitRequested = state.isShuttingDown = false;
  state.exitCode = 0;
  Clock::Reset();
}

void Shutdown() {
  // The flag is set before any step runs, so a nested or repeated call returns here until `Reset`.
  if (std::exchange(Immortal<State>().isShuttingDown, true)) return;
  for (const Phase phase : {Phase::Quit, Phase::Teardown, Phase::Shutdown}) {
    Run(phase, phase);
    FreeRetired();
  }
}

}  // namespace Platform::FrameLoop
