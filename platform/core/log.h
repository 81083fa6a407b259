#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string_view>

namespace Platform {

/// From the mildest to the gravest.
enum class LogLevel { Info, Warning, Error, Exception };

/// The one log of the process. Any thread may write to it.
namespace Log {

void Write(LogLevel level, std::string_view text);
inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }
void Exception(const std::exception& failure);

/// While off, nothing is written or announced.
void SetEnabled(bool enabled);
bool IsEnabled();
/// Lines milder than this are dropped.
void SetFilter(LogLevel mildest);
/// Lines milder than this stay off standard error but still reach the listeners. Starts at `Warning`.
void SetTerminalLevel(LogLevel mildest);

/// Errors and exceptions written so far.
std::size_t ErrorCount();

/// Hears every line on the thread that wrote it, one call at a time, for as long as it exists.
/// Lines written from inside a listener are not announced again.
class Listener {
 public:
  explicit Listener(std::function<void(LogLevel, std::string_view)> onLine);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

 private:
  friend void Write(LogLevel, std::string_view);
  std::function<void(LogLevel, std::string_view)> m_onLine;
};

}  // namespace Log

/// Runs `work`; an exception from it is logged and goes no further. Returns whether it ran to its end.
template <class F>
bool Guarded(F&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& failure) {
    Log::Exception(failure);
    return false;
  }
}

}  // namespace Platform
