/*
 * Filters each line, counts errors, prints to standard error and then calls the listeners in the
 * order they registered. The switches are atomics read outside the lock. Printing, announcing and
 * changes to the listener list share one lock, so lines from several threads come out one at a
 * time.
 */
#include "platform/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/immortal.h"
#include "platform/core/type_name.h"

namespace Platform::Log {
namespace {

std::atomic<bool> g_enabled = true;
std::atomic<LogLevel> g_filter = LogLevel::Info;
std::atomic<LogLevel> g_terminalLevel = LogLevel::Warning;
std::atomic<std::size_t> g_errorCount = 0;

struct Audience {
  // Recursive, because a listener may write a line on the thread that already holds it.
  std::recursive_mutex lock;
  std::vector<const Listener*> listeners;
  bool isAnnouncing = false;
};

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    default: return "error: ";
  }
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
  if (!g_enabled || level < g_filter.load()) return;
  if (level >= LogLevel::Error) ++g_errorCount;

  Audience& audience = Immortal<Audience>();
  const std::scoped_lock guard(audience.lock);
  if (level >= g_terminalLevel.load()) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  }
  // A line that a listener writes, or the log of its exception, is counted and printed but stops
  // here, which prevents endless recursion.
  if (audience.isAnnouncing) return;
  audience.isAnnouncing = true;
  for (std::size_t i = 0; i < audience.listeners.size(); ++i) {
    Guarded([&] { audience.listeners[i]->m_onLine(level, text); });
  }
  audience.isAnnouncing = false;
}

void Exception(const std::exception& failure) {
  Write(LogLevel::Exception, ShortTypeName(typeid(failure)) + ": " + failure.what());
}

void SetEnabled(bool enabled) { g_enabled = enabled; }
bool IsEnabled() { return g_enabled; }
void SetFilter(LogLevel mildest) { g_filter = mildest; }
void SetTerminalLevel(LogLevel mildest) { g_terminalLevel = mildest; }
std::size_t ErrorCount() { return g_errorCount; }

Listener::Listener(std::function<void(LogLevel, std::string_view)> onLine) : m_onLine(std::move(onLine)) {
  Audience& audience = Immortal<Audience>();
  const std::scoped_lock guard(audience.lock);
  audience.listeners.push_back(this);
}

// Takes the lock, so it waits for a pass on another thread to end before the object goes.
Listener::~Listener() {
  Audience& audience = Immortal<Audience>();
  const std::scoped_lock guard(audience.lock);
  std::erase(audience.listeners, this);
}

}  // namespace Platform::Log
