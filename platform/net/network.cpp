/*
 * Keeps one list of sockets and requests and drives it from the frame loop. A network step first
 * polls them all, then lets them report to the game, then drops the finished ones. `Settle` and
 * `Flush` poll outside that step and report nothing themselves, so what arrives meanwhile waits
 * for a later report.
 */
#include "platform/net/network.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/core/frame_loop.h"
#include "platform/core/immortal.h"
#include "platform/core/log.h"

namespace Platform::Network {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr std::chrono::seconds kFlushLimit(1);
constexpr std::chrono::microseconds kIdleNap(200);

using Activities = std::vector<std::shared_ptr<NetworkActivity>>;

Activities& All() { return Immortal<Activities>(); }

void DropFinished() {
  std::erase_if(All(), [](const auto& activity) { return activity->IsFinished(); });
}

void Step() {
  Poll();
  // A callback may start activities, which first report in the next frame, or flush them all.
  const std::size_t count = All().size();
  for (std::size_t i = 0; i < std::min(count, All().size()); ++i) {
    // The copy keeps the activity alive if its callback empties the list, or makes it reallocate
    // by adding to it.
    const auto activity = All()[i];
    Guarded([&] { activity->Report(); });
  }
  DropFinished();
}

}  // namespace

Settings& Config() { return Immortal<Settings>(); }

bool Poll() {
  bool moved = Config().localPeer && Config().localPeer();
  // `|=` does not short-circuit, so every activity gets its turn even after one has moved.
  for (const auto& activity : All()) moved |= activity->Poll();
  return moved;
}

bool IsBusy() {
  return std::ranges::any_of(All(), [](const auto& activity) { return activity->IsBusy(); });
}

bool Settle(double patienceSeconds) {
  auto lastMove = RealClock::now();
  while (true) {
    // Progress restarts the patience, so a long but steady transfer never runs out of it.
    if (Poll()) {
      lastMove = RealClock::now();
      continue;
    }
    if (!IsBusy()) return true;
    if (RealClock::now() - lastMove >= std::chrono::duration<double>(patienceSeconds)) return false;
    std::this_thread::sleep_for(kIdleNap);
  }
}

void Flush() {
  // All are stopped before the first wait, so they wind down side by side within one shared limit.
  for (const auto& activity : All()) activity->Stop();
  const auto deadline = RealClock::now() + kFlushLimit;
  for (DropFinished(); !All().empty() && RealClock::now() < deadline; DropFinished()) {
    if (!Poll()) std::this_thread::sleep_for(kIdleNap);
  }
  All().clear();
}

void Add(std::shared_ptr<NetworkActivity> activity) {
  FrameLoop::AddStep(Phase::Network, Step);
  FrameLoop::AddStep(Phase::Shutdown, Flush);
  All().push_back(std::move(activity));
}

}  // namespace Platform::Network
