#pragma once

#include <deque>
#include <memory>
#include <string>

namespace Platform {

class AudioClip;

/// The sound device and its mixer. Until a device is open (and for good where there is none) everything
/// works as usual but is silent, so that the game behaves the same with and without one.
class Audio {
 public:
  /// One playing of a clip. Commands to a voice that has ended do nothing.
  enum class Voice { None };

  struct Played {
    std::string name;
    float volume;
    bool loop;
  };

  /// False, after one log line, when there is no device.
  static bool OpenDevice();
  static void CloseDevice();
  /// Holds everything, while the application is in the background.
  static void SetSuspended(bool suspended);

  /// Plays to the end unless told otherwise. `volume` runs from 0 to 1.
  static Voice Play(const std::shared_ptr<const AudioClip>& clip, float volume = 1, bool loop = false);
  static void Stop(Voice voice);
  static void SetPaused(Voice voice, bool paused);
  static void SetVolume(Voice voice, float volume);

  /// The latest sounds that were started, oldest first; a test's way to listen.
  static std::deque<Played>& History();
};

}  // namespace Platform
