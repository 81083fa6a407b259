#pragma once

namespace Platform {

/// The parts of a frame, in the order they run.
enum class Phase {
  Network,      ///< Sockets and downloads report.
  Input,        ///< Touches and keys are delivered.
  Start,        ///< Components new since the last frame start.
  FixedUpdate,  ///< With `Physics` and `AfterPhysics`: once for each fixed step that is due, so 0 or more
                ///< times.
  Physics,
  AfterPhysics,
  Update,  ///< Components.
  Routines,
  Tweens,
  Animation,   ///< Skeletons, particles, UI transitions.
  LateUpdate,  ///< Components that follow what the phases before have moved.
  Layout,      ///< The UI settles; sounds that ended are noticed.
  Draw,
  EndOfFrame,
  // Not in a frame: these run once, from `FrameLoop::Shutdown`.
  Quit,      ///< The game hears that it is ending, while everything still works.
  Teardown,  ///< Scene objects, UI, tweens and routines are destroyed.
  Shutdown,  ///< Sockets flush; devices, caches and remaining singletons are released.
};

/// Runs frames. It knows no window and no real time: the host, a test or a tool hands it each frame's length.
/// Each service of the platform adds its own step when it is first used.
namespace FrameLoop {

/// Steps of one phase run in the order they were added; adding one again does nothing. A step's exception is
/// logged and the frame goes on.
void AddStep(Phase phase, void (*step)());

/// Runs one frame that covers `elapsed` seconds, then frees what was destroyed in it.
void Step(double elapsed);

/// Asks whoever runs the loop to stop after this frame and call `Shutdown`.
void RequestQuit(int exitCode = 0);
bool IsQuitRequested();
int ExitCode();

/// Runs the three closing phases.
void Shutdown();
/// True from the moment `Shutdown` begins.
bool IsShuttingDown();
/// After `Shutdown`, readies the loop for another run in the same process, as a new process finds it: no quit
/// asked for and the clock at its start. The steps stay; what `Shutdown` released is made again on its next
/// use.
void Reset();

}  // namespace FrameLoop
}  // namespace Platform
