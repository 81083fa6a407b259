/*
 * Keeps timers by key and calls their handlers from OnUpdate once their time on Clock::Time() has
 * run out. New timers wait in m_added and removals in m_removed until the next OnUpdate merges
 * them, so a handler can add or remove timers while m_running is being walked. Breaking, resuming
 * and asking for the time left look only in m_running, so they do not find a timer that is still
 * waiting.
 */
#include "framework/core/heavy_timer.h"

#include <algorithm>

#include "framework/util/log_util.h"
#include "platform/core/clock.h"

namespace Keltrin {

// Finished pauses extend the timer: started at 10 for 5 seconds with 2 seconds paused, it has 2 +
// 5 - 4 = 3 left at 14. The result never falls below 0.
float HeavyTimer::TimerTask::TimeLeft() const {
  return static_cast<float>(std::max(0.0, breakDuration + duration - (Clock::Time() - startTime)));
}

// Breaking a timer twice keeps the first breakStart, so the whole pause is counted.
void HeavyTimer::TimerTask::Break() {
  if (!std::exchange(isBreak, true)) breakStart = Clock::Time();
}

void HeavyTimer::TimerTask::Resume() {
  if (std::exchange(isBreak, false)) breakDuration += Clock::Time() - breakStart;
}

bool HeavyTimer::AddTimer(std::string_view key, float duration, Handler handler, Args args) {
  return Add(key, {TimerMode::Normal, duration, std::move(handler), std::move(args), Clock::Time()});
}

bool HeavyTimer::AddRepeatTimer(std::string_view key, float duration, Handler handler, Args args) {
  return Add(key, {TimerMode::Repeat, duration, std::move(handler), std::move(args), Clock::Time()});
}

// A waiting timer with the same key is replaced. A one-shot timer with no positive duration runs
// its handler at once, before this returns, and still gives false: the result tells whether a
// timer was queued.
bool HeavyTimer::Add(std::string_view key, TimerTask task) {
  if (key.empty()) return false;
  if (task.duration > 0) {
    m_added[std::string(key)] = std::make_shared<TimerTask>(std::move(task));
    return true;
  }
  if (task.mode == TimerMode::Repeat) {
    LogUtil::LogError("[HeavyTimer]Add Repeat Timer Error: Time is Not Greater Than Zero");
  } else {
    task.handler(task.args);
  }
  return false;
}

bool HeavyTimer::RemoveTimer(std::string_view key) {
  if (!IsRunning(key)) return false;
  m_removed.emplace(key);
  return true;
}

void HeavyTimer::BreakTimer(std::string_view key) {
  if (const auto entry = m_running.find(key); entry != m_running.end()) entry->second->Break();
}

void HeavyTimer::ResumeTimer(std::string_view key) {
  if (const auto entry = m_running.find(key); entry != m_running.end()) entry->second->Resume();
}

float HeavyTimer::GetTimerLeft(std::string_view key) const {
  const auto entry = m_running.find(key);
  return entry == m_running.end() ? 0 : entry->second->TimeLeft();
}

void HeavyTimer::ClearTimerWithPrefix(std::string_view prefix) {
  for (const std::string& key : KeysWithPrefix(prefix)) RemoveTimer(key);
}

void HeavyTimer::BreakTimerWithPrefix(std::string_view prefix) {
  for (const std::string& key : KeysWithPrefix(prefix)) BreakTimer(key);
}

void HeavyTimer::ResumeTimerWithPrefix(std::string_view prefix) {
  for (const std::string& key : KeysWithPrefix(prefix)) ResumeTimer(key);
}

float HeavyTimer::GetTimerLeftWithPrefix(std::string_view prefix) const {
  const std::vector<std::string> keys = KeysWithPrefix(prefix);
  return keys.empty() ? 0 : GetTimerLeft(keys.front());
}

// Returns copies of the keys, so callers do not hold references into m_running.
std::vector<std::string> HeavyTimer::KeysWithPrefix(std::string_view prefix) const {
  std::vector<std::string> keys;
  for (const auto& [key, task] : m_running) {
    if (key.starts_with(prefix)) keys.push_back(key);
  }
  return keys;
}

void HeavyTimer::ClearAll() {
  m_added.clear();
  m_running.clear();
  m_removed.clear();
}

void HeavyTimer::OnUpdate() {
  // Removals go before additions, so removing a running key and adding it again between two
  // updates leaves the new timer in place.
  for (const std::string& key : m_removed) m_running.erase(key);
  m_removed.clear();
  for (auto& [key, task] : m_added) m_running[key] = std::move(task);
  m_added.clear();

  for (const auto& [key, held] : m_running) {
    if (held->isBreak || held->TimeLeft() > 0) continue;
    // This second owner keeps the task and its arguments alive if the handler calls ClearAll,
    // which empties the map.
    const std::shared_ptr<TimerTask> task = held;
    if (task->mode == TimerMode::Normal) {
      // Marked before the handler runs, and erased at the next update. If the handler adds the
      // same key again, the new timer is merged after that erasure and survives.
      m_removed.insert(key);
    } else {
      // The next round counts from this frame, not from the moment it was due: a 1 second timer
      // that fires at 1.02 is due again at 2.02.
      task->startTime = Clock::Time();
      task->breakDuration = 0;
    }
    task->handler(task->args);
    if (m_running.empty()) return;  // The handler called ClearAll.
  }
}

}  // namespace Keltrin
