#include "framework/core/timer.h"

#include <algorithm>

#include "platform/core/clock.h"

namespace Keltrin {

void SimpleTimer::AddTimer(float interval, Action func) {
  if (!func) return;
  if (interval <= 0) return func();

  const double dueTime = Timer::GetTriggerTime(interval);
  if (const auto entry = std::ranges::find(m_pending, func, &Entry::func); entry != m_pending.end()) {
    entry->dueTime = dueTime;
  } else {
    m_pending.push_back({std::move(func), dueTime});
  }
}

void SimpleTimer::RemoveTimer(const Action& func) {
  std::erase_if(m_pending, [&](const Entry& entry) { return entry.func == func; });
}

void SimpleTimer::ClearAll() {
  m_pending.clear();
  m_triggers.clear();
}

void SimpleTimer::OnUpdate() {
  m_triggers.clear();
  for (const Entry& entry : m_pending) {
    if (entry.dueTime <= Clock::Time()) m_triggers.push_back(entry.func);
  }
  for (std::size_t i = 0; i < m_triggers.size(); ++i) {
    const Action func = std::move(m_triggers[i]);
    RemoveTimer(func);
    func();
  }
}

TimerInfo::TimerInfo(float interval, Callback onCallBack, std::vector<Payload> args)
    : TimerInfo(1, interval, std::move(onCallBack), std::move(args)) {}

TimerInfo::TimerInfo(int repeatCount, float interval, Callback onCallBack, std::vector<Payload> args)
    : repeatCount(repeatCount),
      interval(interval),
      onCallBack(std::move(onCallBack)),
      args(std::move(args)),
      time(Timer::GetTriggerTime(interval)) {}

void TimerInfo::SetActive(bool active) {
  if (active && !isActive) time = Timer::GetTriggerTime(interval);
  isActive = active;
}

void TimerInfo::Dispose() {
  if (timer) timer->Remove(this);
}

std::shared_ptr<TimerInfo> Timer::AddTimer(float interval, TimerInfo::Callback callback,
                                           std::vector<Payload> args) {
  return AddRepeatTimer(1, interval, std::move(callback), std::move(args));
}

std::shared_ptr<TimerInfo> Timer::AddRepeatTimer(int repeatCount, float interval,
                                                 TimerInfo::Callback callback, std::vector<Payload> args) {
  auto info = std::make_shared<TimerInfo>(repeatCount, interval, std::move(callback), std::move(args));
  info->timer = this;
  AddTimer(info);
  return info;
}

std::shared_ptr<TimerInfo> Timer::AddLoopTimer(float interval, TimerInfo::Callback callback,
                                               std::vector<Payload> args) {
  return AddRepeatTimer(INFINITE_LOOP, interval, std::move(callback), std::move(args));
}

void Timer::AddTimer(std::shared_ptr<TimerInfo> timerInfo) {
  if (!timerInfo) return;
  if (timerInfo->interval <= 0) return timerInfo->onCallBack(*timerInfo);
  m_timerInfos.push_back(std::move(timerInfo));
}

void Timer::Remove(const TimerInfo* timerInfo) {
  const auto found =
      std::ranges::find_if(m_timerInfos, [&](const auto& held) { return held.get() == timerInfo; });
  if (found != m_timerInfos.end()) m_timerInfos.erase(found);
}

void Timer::ClearAll() {
  m_timerInfos.clear();
  m_triggers.clear();
}

double Timer::GetTriggerTime(float interval) { return Clock::Time() + interval; }

void Timer::OnUpdate() {
  std::erase_if(m_timerInfos, [](const auto& info) { return !info->onCallBack; });
  m_triggers.clear();
  for (const auto& info : m_timerInfos) {
    if (info->isActive && info->time <= Clock::Time()) m_triggers.push_back(info);
  }
  for (std::size_t i = 0; i < m_triggers.size(); ++i) {
    const std::shared_ptr<TimerInfo> info = std::move(m_triggers[i]);
    const bool isLastFiring = info->repeatCount == 1;
    if (info->repeatCount >= 0) --info->repeatCount;
    if (isLastFiring) {
      RemoveTimer(info);
    } else {
      info->time = GetTriggerTime(info->interval);
    }
    info->onCallBack(*info);
  }
}

}  // namespace Keltrin
