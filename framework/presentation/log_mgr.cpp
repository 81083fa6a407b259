#include "framework/presentation/log_mgr.h"

#include <fmt/format.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>

#include "framework/core/date_time.h"
#include "framework/util/log_util.h"
#include "framework/util/path_util.h"
#include "platform/device/file.h"

namespace Keltrin {
namespace {

struct Kind {
  std::string_view name;
  std::string_view tag;
};

/// By the value of `LogType`.
constexpr std::array<Kind, 5> kKinds = {
    {{"Error", "ERROR"}, {"Assert", "DEBUG"}, {"Warning", "WARN"}, {"Log", "INFO"}, {"Exception", "ERROR"}}};

/// One of the two files. A line that finds no room, as on a full disk, is lost whole, and counted: the first
/// that finds room again comes after a line that says how many were lost.
class LogFile {
 public:
  bool Open(const std::string& path) {
    try {
      m_file.emplace(path);
    } catch (const std::system_error&) {
      m_file.reset();
    }
    return IsOpen();
  }
  bool IsOpen() const { return m_file.has_value(); }
  void Close() {
    m_file.reset();
    m_lost = 0;
  }

  void Write(const std::string& time, Kind kind, std::string_view message) {
    if (!m_file) return;
    std::string text;
    if (m_lost > 0) {
      const std::string_view lines = m_lost == 1 ? "line" : "lines";
      text = fmt::format("[{}] [WARN] (Warning): [LogMgr]{} {} lost\n", time, m_lost, lines);
    }
    text += fmt::format("[{}] [{}] ({}): {}\n", time, kind.tag, kind.name, message);
    // The count and the line go in together, so that neither stands without the other.
    m_lost = m_file->Append(text) ? 0 : m_lost + 1;
  }

 private:
  std::optional<Platform::File::Appender> m_file;
  std::uint64_t m_lost = 0;  ///< Lines since the last one written.
};

/// Apart from the manager, since a dying thread may write while the manager is being disposed.
struct LogFiles {
  std::mutex lock;
  LogFile received;
  LogFile unhandled;
};

std::atomic<std::terminate_handler> g_outerTerminateHandler;

Kind KindOf(LogType type) {
  const auto index = static_cast<std::size_t>(type);
  return index < kKinds.size() ? kKinds[index] : Kind();
}

void WriteLine(LogFile LogFiles::*file, Kind kind, std::string_view message) {
  LogFiles& files = Immortal<LogFiles>();
  const std::scoped_lock guard(files.lock);
  if ((files.*file).IsOpen()) (files.*file).Write(DateTime::Now().ToString("HH:mm:ss"), kind, message);
}

bool OpenFiles() {
  const std::string folder = PathConst::LogDir();
  const std::string stem = folder + DateTime::Now().ToString("yyyy-MM-dd HH.mm.ss");
  std::error_code ignored;  // What matters shows when the files are opened.
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::create_directories(folder, ignored);

  LogFiles& files = Immortal<LogFiles>();
  const std::scoped_lock guard(files.lock);
  const bool isReceivedOpen = files.received.Open(stem + PathConst::ReceivedLog);
  return files.unhandled.Open(stem + PathConst::UnhandledLog) && isReceivedOpen;
}

[[noreturn]] void OnTerminate() {
  try {
    if (const std::exception_ptr failure = std::current_exception()) std::rethrow_exception(failure);
  } catch (const std::exception& failure) {
    LogMgr::OnUnresolvedExceptionHandler(failure.what());
  } catch (...) {
    LogMgr::OnUnresolvedExceptionHandler("an exception of unknown type");
  }
  if (const std::terminate_handler outer = g_outerTerminateHandler) outer();
  std::abort();
}

}  // namespace

LogType ToLogType(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return LogType::Log;
    case LogLevel::Warning: return LogType::Warning;
    case LogLevel::Error: return LogType::Error;
    default: return LogType::Exception;
  }
}

void LogMgr::Init() {
  BaseMgr::Init();
  if (!AppConst::IsDebugVersion || m_logListener) return;
  if (!OpenFiles()) LogUtil::LogWarning("[LogMgr]Cannot write log files in " + PathConst::LogDir());
  m_logListener.emplace(
      [](LogLevel level, std::string_view text) { OnLogCallback(text, {}, ToLogType(level)); });
  g_outerTerminateHandler = std::set_terminate(OnTerminate);
}

void LogMgr::Dispose() {
  BaseMgr::Dispose();
  Close();
}

void LogMgr::Close() {
  if (!m_logListener) return;
  m_logListener.reset();
  std::set_terminate(g_outerTerminateHandler);

  LogFiles& files = Immortal<LogFiles>();
  const std::scoped_lock guard(files.lock);
  files.received.Close();
  files.unhandled.Close();
}

void LogMgr::OnLogCallback(std::string_view condition, std::string_view stackTrace, LogType type) {
  std::string message(condition);
  if (type == LogType::Exception) message.append("\n").append(stackTrace);
  WriteLine(&LogFiles::received, KindOf(type), message);
}

void LogMgr::OnUnresolvedExceptionHandler(std::string_view message) {
  WriteLine(&LogFiles::unhandled, {"UnresolvedException", "ERROR"}, message);
}

std::string_view LogMgr::GetHighLightTag(LogType type) { return KindOf(type).tag; }

}  // namespace Keltrin
