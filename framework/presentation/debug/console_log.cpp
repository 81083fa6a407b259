/*
 * Keeps captured log lines and a tally for each type behind one mutex. `Add` turns the log's kind
 * into one of the type names and updates the lines and the tally under the same lock, so that
 * `Count` answers without a scan and agrees with the lines. A reader first asks `Select` for
 * indices and then `At` for each line; the lock is free between the two calls, so a `Clear` may
 * come in between.
 */
#include "framework/presentation/debug/console_log.h"

#include <algorithm>
#include <chrono>

#include "framework/core/date_time.h"
#include "framework/presentation/debug/readout.h"

namespace Keltrin {
namespace {

std::string_view TypeText(LogType type) {
  switch (type) {
    case LogType::Error:
    case LogType::Exception: return ConsoleLog::kError;
    case LogType::Assert: return ConsoleLog::kFatal;
    case LogType::Warning: return ConsoleLog::kWarning;
    // Any other kind gets an empty name: its line is still stored, but a `Select` by the three
    // named types passes it over.
    default: return {};
  }
}

/// By the system's clock, because the game's may be read on the main thread only.
std::string TimeOfDay() {
  const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixTime(now.count()).ToString("HH:mm:ss");
}

}  // namespace

void ConsoleLog::Add(std::string_view message, std::string stackTrace, LogType type) {
  if (type == LogType::Log) return;
  const std::string_view typeText = TypeText(type);
  // Built before the lock is taken, so that formatting the time and copying the text do not hold
  // up other threads.
  LogData line{TimeOfDay(), std::string(typeText), std::string(message), std::move(stackTrace)};

  const std::scoped_lock guard(m_lock);
  m_lines.push_back(std::move(line));
  // The map keeps a view and not a copy of its key. It must be `typeText`, which points at a
  // constant of the class; a view of the stored line's own string would dangle once the vector
  // moves or is cleared.
  ++m_counts[typeText];
}

void ConsoleLog::Clear() {
  const std::scoped_lock guard(m_lock);
  m_lines.clear();
  m_counts.clear();
}

int ConsoleLog::Count(std::string_view type) const {
  const std::scoped_lock guard(m_lock);
  const auto found = m_counts.find(type);
  return found == m_counts.end() ? 0 : found->second;
}

// Takes the lock inside `Count`, once for each question. It must not hold the lock itself, since
// the mutex is not recursive.
Color ConsoleLog::AlarmColor() const {
  if (Count(kError) > 0) return DebugColor::Red;
  return Count(kWarning) > 0 ? DebugColor::Yellow : DebugColor::Green;
}

std::vector<int> ConsoleLog::Select(const std::vector<std::string_view>& types) const {
  const std::scoped_lock guard(m_lock);
  std::vector<int> indices;
  for (int index = 0; index < std::ssize(m_lines); ++index) {
    if (std::ranges::find(types, m_lines[index].type) != types.end()) indices.push_back(index);
  }
  return indices;
}

// Returns a copy, because a reference into the vector could dangle as soon as another thread adds
// a line. An index that a `Clear` has made stale throws `std::out_of_range`, unless enough new
// lines have come in since.
LogData ConsoleLog::At(int index) const {
  const std::scoped_lock guard(m_lock);
  return m_lines.at(index);
}

}  // namespace Keltrin
