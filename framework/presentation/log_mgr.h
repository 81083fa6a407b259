#pragma once

#include "framework/core/base_mgr.h"
#include "platform/core/log.h"

namespace Keltrin {

/// The kinds of line that a log file tells apart.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

LogType ToLogType(LogLevel level);

/// In a debug build, copies the log into a file of the data folder and notes in a second file the exception
/// that ends the program, if one does. Each start empties the folder. Files that cannot be made cost a
/// warning.
class LogMgr : public BaseMgr<LogMgr> {
 public:
  ~LogMgr() override { Close(); }

  void Init() override;
  void Dispose() override;

  /// Any thread may call these two. They write nothing while the files are closed.
  static void OnLogCallback(std::string_view condition, std::string_view stackTrace, LogType type);
  static void OnUnresolvedExceptionHandler(std::string_view message);

  static std::string_view GetHighLightTag(LogType type);

 private:
  void Close();

  std::optional<Log::Listener> m_logListener;
};

}  // namespace Keltrin
