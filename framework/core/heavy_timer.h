#pragma once

#include <map>
#include <memory>
#include <set>

#include "framework/prelude.h"
#include "platform/scene/component.h"

namespace Keltrin {

/// Runs one-shot and repeating tasks that are keyed by text and can be paused. Additions and removals take
/// effect in the next frame, pauses at once. Tasks due in one frame run in the order of their keys.
class HeavyTimer : public Component {
 public:
  using Args = std::vector<Payload>;
  /// Its method takes `const Args&` or nothing.
  using Handler = Delegate<const Args&>;

  /// Both replace a task of the same key, and are false when nothing was added: for an empty key, or for no
  /// positive duration, with which a one-shot handler runs at once and a repeating one is an error.
  bool AddTimer(std::string_view key, float duration, Handler handler, Args args = {});
  bool AddRepeatTimer(std::string_view key, float duration, Handler handler, Args args = {});

  // These see running tasks only, so not one that was added in this frame.
  bool RemoveTimer(std::string_view key);
  void BreakTimer(std::string_view key);
  void ResumeTimer(std::string_view key);
  bool IsRunning(std::string_view key) const { return m_running.contains(key); }
  /// Seconds. It keeps falling during a pause and gets the paused time back at the resume.
  float GetTimerLeft(std::string_view key) const;

  void ClearTimerWithPrefix(std::string_view prefix);
  void BreakTimerWithPrefix(std::string_view prefix);
  void ResumeTimerWithPrefix(std::string_view prefix);
  /// Of the first key in order that has the prefix.
  float GetTimerLeftWithPrefix(std::string_view prefix) const;

  /// Takes effect at once, and ends a running pass.
  void ClearAll();

 protected:
  void OnUpdate() override;
  void OnDestroy() override { ClearAll(); }

 private:
  enum class TimerMode { Normal, Repeat };

  struct TimerTask {
    float TimeLeft() const;
    void Break();
    void Resume();

    TimerMode mode;
    float duration;
    Handler handler;
    Args args;
    double startTime;  ///< Game time, in double for the same reason as the due times of `Timer`.
    bool isBreak = false;
    double breakStart = 0;
    double breakDuration = 0;  ///< Seconds paused since `startTime`.
  };

  /// Shared, so that a task outlasts a `ClearAll` from its own handler.
  using Table = std::map<std::string, std::shared_ptr<TimerTask>, std::less<>>;

  bool Add(std::string_view key, TimerTask task);
  std::vector<std::string> KeysWithPrefix(std::string_view prefix) const;

  Table m_added;
  Table m_running;
  std::set<std::string> m_removed;
};

}  // namespace Keltrin
