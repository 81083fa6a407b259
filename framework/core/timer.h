#pragma once

#include <memory>

#include "framework/prelude.h"
#include "platform/scene/component.h"

namespace Keltrin {

class HeavyTimer;
class Timer;

/// Runs actions once, after a span of game time. An action is its own key. Those due in one frame run in the
/// order they were first added, and one that is removed during that pass still runs in it.
class SimpleTimer : public Component {
 public:
  /// An equal pending action only gets the new due time. With no positive interval `func` runs at once.
  void AddTimer(float interval, Action func);
  void RemoveTimer(const Action& func);
  /// Also ends a running pass.
  void ClearAll();

 protected:
  void OnUpdate() override;
  void OnDestroy() override { ClearAll(); }

 private:
  struct Entry {
    Action func;
    double
        dueTime;  ///< Game time, like all due times here, in double: a float has steps of 8 ms after a day.
  };

  std::vector<Entry> m_pending;
  std::vector<Action> m_triggers;  ///< Due in this pass; kept so that frames do not allocate.
};

/// One entry of a `Timer`, shared between the timer and whoever wants to pause or end it.
class TimerInfo {
 public:
  /// Its method takes `TimerInfo&` or nothing.
  using Callback = Delegate<TimerInfo&>;

  TimerInfo(float interval, Callback onCallBack, std::vector<Payload> args = {});
  TimerInfo(int repeatCount, float interval, Callback onCallBack, std::vector<Payload> args = {});

  /// Resuming starts a full interval.
  void SetActive(bool active);
  /// Leaves the timer that made it. Harmless when it already has.
  void Dispose();

  Handle<Timer> timer;  ///< Set only by the timer's own factories.
  int repeatCount;      ///< Firings left. A count below 1 never runs out.
  float interval;       ///< Seconds from arming to firing.
  Callback onCallBack;
  std::vector<Payload> args;  ///< Carried for the callback.
  double time;                ///< The game time at which it is due.
  bool isActive = true;
};

/// Fires entries once, several times or endlessly, on game time. An entry fires at most once a frame and is
/// armed again from that frame, so late firings are not made up. It ends with its callback's object.
class Timer : public Component {
 public:
  static constexpr int INFINITE_LOOP = -1;

  /// With no positive interval, each of these four fires once at once and keeps nothing.
  std::shared_ptr<TimerInfo> AddTimer(float interval, TimerInfo::Callback callback,
                                      std::vector<Payload> args = {});
  std::shared_ptr<TimerInfo> AddRepeatTimer(int repeatCount, float interval, TimerInfo::Callback callback,
                                            std::vector<Payload> args = {});
  std::shared_ptr<TimerInfo> AddLoopTimer(float interval, TimerInfo::Callback callback,
                                          std::vector<Payload> args = {});
  void AddTimer(std::shared_ptr<TimerInfo> timerInfo);

  /// Takes null and finished entries too. An entry that is due in the running pass still fires in it.
  void RemoveTimer(const std::shared_ptr<TimerInfo>& timerInfo) { Remove(timerInfo.get()); }
  /// Also ends a running pass.
  void ClearAll();

  static double GetTriggerTime(float interval);

 protected:
  void OnUpdate() override;
  void OnDestroy() override { ClearAll(); }

 private:
  friend class TimerInfo;
  void Remove(const TimerInfo* timerInfo);

  std::vector<std::shared_ptr<TimerInfo>> m_timerInfos;
  std::vector<std::shared_ptr<TimerInfo>> m_triggers;  ///< Due in this pass.
};

/// The timers that everything shares: `TimerUtil::GlobalSimpleTimer()->AddTimer(2, {this, &Foo::Bar})`.
namespace TimerUtil {

/// Null until `TimerMgr::Init` has run.
Handle<SimpleTimer> GlobalSimpleTimer();
Handle<Timer> GlobalTimer();
Handle<HeavyTimer> GlobalHeavyTimer();

/// The game world's own, made on first use and again after they were destroyed.
Handle<SimpleTimer> GamePlaySimpleTimer();
Handle<Timer> GamePlayTimer();
Handle<HeavyTimer> GamePlayHeavyTimer();
void SetGamePlaySimpleTimer(Handle<SimpleTimer> timer);
void SetGamePlayTimer(Handle<Timer> timer);
void SetGamePlayHeavyTimer(Handle<HeavyTimer> timer);

}  // namespace TimerUtil
}  // namespace Keltrin
