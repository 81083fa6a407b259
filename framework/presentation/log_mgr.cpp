#include "framework/presentation/log_mgr.h"

#include <fmt/format.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "framework/core/date_time.h"
#include "framework/util/log_util.h"
#include "framework/util/path_util.h"

namespace Keltrin {
namespace {

struct Kind {
  std::string_view name;
  std::string_view tag;
};

/// By the value of `LogType`.
constexpr std::array<Kind, 5> kKinds = {
    {{"Error", "ERROR"}, {"Assert", "DEBUG"}, {"Warning", "WARN"}, {"Log", "INFO"}, {"Exception", "ERROR"}}};

/// Apart from the manager, since a dying thread may write while the manager is being disposed.
struct LogFiles {
  std::mutex lock;
  std::ofstream received;
  std::ofstream unhandled;
};

std::atomic<std::terminate_handler> g_outerTerminateHandler;

Kind KindOf(LogType type) {
  const auto index = static_cast<std::size_t>(type);
  return index < kKinds.size() ? kKinds[index] : Kind();
}

void WriteLine(std::ofstream LogFiles::*file, Kind kind, std::string_view message) {
  LogFiles& files = Immortal<LogFiles>();
  const std::scoped_lock guard(files.lock);
  if (!(files.*file).is_open()) return;
  const std::string time = DateTime::Now().ToString("HH:mm:ss");
  files.*file << fmt::format("[{}] [{}] ({}): {}\n", time, kind.tag, kind.name, message) << std::flush;
}

bool OpenFiles() {
  const std::string folder = PathConst::LogDir();
  const std::string stem = folder + DateTime::Now().ToString("yyyy-MM-dd HH.mm.ss");
  std::error_code ignored;  // What matters shows when the files are opened.
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::create_directories(folder, ignored);

  LogFiles& files = Immortal<LogFiles>();
  const std::scoped_lock guard(files.lock);
  files.received = std::ofstream(stem + PathConst::ReceivedLog);
  files.unhandled = std::ofstream(stem + PathConst::UnhandledLog);
  return files.received.is_open() && files.unhandled.is_open();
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
  files.received.close();
  files.unhandled.close();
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
