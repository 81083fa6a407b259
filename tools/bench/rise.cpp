#include "tools/bench/rise.h"

#include "app/game/world/fishhook_behaviour.h"
#include "app/shell/config/fishing_tables.h"
#include "app/shell/config/static_tables.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "platform/device/display.h"
#include "platform/device/game_window.h"
#include "platform/input/input.h"
#include "platform/net/network.h"
#include "platform/render/drawing.h"
#include "tests/support/allocations.h"
#include "tools/bench/bare_loop.h"
#include "tools/bench/stopwatch.h"
#include "tools/playtest/player.h"

namespace Bench {
namespace {

using namespace ProjectApp;
using Playtest::Session;

constexpr double kPatienceSeconds = 60;
/// Frames that the game draws before the bare loop draws them again. Each change of window costs its first
/// frame a switch of context; with this many, that stays out of the medians.
constexpr std::size_t kFramesPerTurn = 30;

/// Gives the player the line that reaches the place's bottom, and the strongest one, which fills last.
void MoveTo(int place) {
  const PropertyVOModel& levels = PropertyVOModel::Instance();
  const int depth = MissionVOModel::Instance().GetVO(place)->depthMax;
  int level = 1;
  while (level < levels.GetCount() && levels.GetVO(level)->fishingLength < depth) ++level;
  Prefs().SetLv_Length(level);
  Prefs().SetLv_strength(levels.GetCount());
  Prefs().SetLayer(place);
  SendUI(UICtrlMsg::UpdateLayer);
  SendUI(UICtrlMsg::OnMapClose);
}

/// Where the finger is that many frames into the rise.
Vec2 Sweep(std::size_t frame) {
  constexpr float kRadiansPerFrame = 0.075f;
  const float side = std::sin(kRadiansPerFrame * static_cast<float>(frame));
  return Display::Size() * Vec2{0.5f + side / 3, 0.4f};
}

Frame MeasureFrame(Host& host) {
  // The server's work is left out: in the game it has a thread of its own.
  Network::Settle(kPatienceSeconds);
  const auto server = std::exchange(Network::Config().localPeer, nullptr);

  Frame frame;
  frame.allocations = Testing::AllocationsDuring([&] {
    frame.totalMs = Milliseconds([&] {
      host.TakeEvents();
      frame.logicMs = Milliseconds([] { FrameLoop::Step(Session::kFrame); });
      host.Window()->Present(Drawing::Frame());
    });
  });
  Network::Config().localPeer = server;
  frame.batches.assign(Drawing::Frame().Batches().begin(), Drawing::Frame().Batches().end());
  return frame;
}

/// Fills in `floorMs` of the frames from `first` on.
void ReplayFrom(std::size_t first, std::vector<Frame>& frames, BareLoop* floor) {
  if (!floor || first >= frames.size()) return;
  const std::span<Frame> turn = std::span(frames).subspan(first);
  const std::vector<double> times = floor->Replay(turn);
  for (std::size_t i = 0; i < turn.size(); ++i) turn[i].floorMs = times[i];
}

}  // namespace

std::vector<Frame> MeasureRise(Session& session, int place, BareLoop* floor) {
  Playtest::Player player(session, 1);
  player.Collect();
  CommonVOStatic::mermaid_chance = 0;
  MoveTo(place);
  session.Wait(1);
  player.BeginCast();

  const auto hook = GamePlay::GamePlayWorld::Instance->fishhookEntity->fishhookMBehaviour;
  if (!session.WaitUntil([&] { return hook->IsRising(); }, kPatienceSeconds))
    throw std::runtime_error("the hook did not rise");
  // Uploads the textures, as the way down would have done.
  MeasureFrame(session.GetHost());

  std::vector<Frame> frames;
  Input::QueuePointerDown(Sweep(0));
  while (hook->IsRising()) {
    Input::QueuePointerMove(Sweep(frames.size()));
    frames.push_back(MeasureFrame(session.GetHost()));
    if (frames.size() % kFramesPerTurn == 0) ReplayFrom(frames.size() - kFramesPerTurn, frames, floor);
  }
  ReplayFrom(frames.size() - frames.size() % kFramesPerTurn, frames, floor);
  Input::QueuePointerUp(Sweep(frames.size()));
  return frames;
}

}  // namespace Bench
