#pragma once

#include <functional>

namespace Testing {

/// Brings the platform's world down as a quit does, and back up as a new process finds it, so that no test
/// sees what another left behind:
/// - the closing phases run, as at a quit: components hear the quit; the scene's roots, the UI stage with its
///   packages, tweens and routines are destroyed; sockets flush; the sound device, the drawing, the input
///   queue and the pointer, the loaded assets and the asset folders added, the web pages and clipboard text
///   handed to the desktop, and the framework's singletons are released;
/// - the frame loop can run again: no quit asked for, the clock at time 0 of frame 0, a time scale of 1 and
///   the system's wall time;
/// - the stored settings close and the scratch data folder is removed (the next use opens a fresh one); a
///   data folder that a test opened itself is let go of and kept;
/// - chance is seeded with 1; the display has its default size, settings and no dpi; quality is the highest;
///   the network settings, the sound history, the haptic motor's listeners, the crash reporter, the
///   graphics device and the network reachability are as at the start; logging is on at its usual levels.
/// Kept: what classes registered with the UI's object factory, and caches that change no result (glyphs,
/// material ids).
void ResetPlatformWorld();

/// Calls `reset` after each test of the program, once the test's fixture has gone. A layer's `main` installs
/// it, with a reset of its own world that ends by calling `ResetPlatformWorld`.
void ResetAfterEachTest(std::function<void()> reset);

}  // namespace Testing
