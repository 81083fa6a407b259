#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/element.h"

namespace Gui {

struct Timeline;

/// An animation written in a component's layout. It runs on unscaled time and ends with its component.
/// Naming a label that it lacks throws.
class Transition : public Trackable {
 public:
  Transition(std::string name, Timeline timeline);
  ~Transition() override;

  /// Starts from the beginning; a run under way is dropped with its callback.
  void Play(Action onComplete = {});
  /// Leaves the elements as they are and drops the callback.
  void Stop();
  bool IsPlaying() const { return m_isPlaying; }

  /// Calls `hook` whenever the label is reached, in place of its earlier hook.
  void SetHook(std::string_view label, Action hook);
  /// Replaces the position at which the labelled tween starts or ends, in its target's parent.
  void SetValue(std::string_view label, Vec2 position);
  void SetTimeScale(float scale) { m_timeScale = scale; }

  float Duration() const;

  const std::string name;

 private:
  void Rewind();
  void Advance(float seconds);

  std::unique_ptr<Timeline> m_timeline;
  Action m_onComplete;
  float m_time = 0;
  float m_timeScale = 1;
  int m_round = 0;
  unsigned m_run = 0;  ///< Changes with each `Play` and `Stop`, so that a hook may call either.
  bool m_isPlaying = false;
};

}  // namespace Gui
