#pragma once

#include <vector>

#include "platform/render/draw_list.h"
#include "tools/playtest/session.h"

namespace Bench {

/// What one frame cost, and what it drew.
struct Frame {
  double totalMs = 0;
  double logicMs = 0;  ///< All but the window's events and the presenting.
  std::size_t allocations = 0;
  double floorMs = 0;  ///< The same picture drawn by a `BareLoop`, soon after; 0 without one.
  std::vector<Platform::DrawList::Batch> batches;
};

class BareLoop;

/// Casts to the bottom of a place, counted from 1, and sweeps the hook all the way up. Returns the frames of
/// the rise, each a sixtieth of a second of the game, presented as fast as the window takes them. With a
/// `floor`, every few frames are drawn again there at once, so that the game and the bare loop share whatever
/// the machine is doing meanwhile.
std::vector<Frame> MeasureRise(Playtest::Session& session, int place, BareLoop* floor = nullptr);

}  // namespace Bench
