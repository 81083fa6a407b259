#pragma once

#include <map>
#include <mutex>

#include "framework/presentation/log_mgr.h"

namespace Keltrin {

/// One line that the console has captured.
struct LogData {
  std::string time;  ///< Local, as "HH:mm:ss".
  std::string type;  ///< "Warning", "Error" or "Fatal"; empty for a kind that is never shown.
  std::string message;
  std::string stackTrace;
};

/// The console's lines, oldest first, without a limit. Any thread may add one.
class ConsoleLog {
 public:
  static constexpr std::string_view kWarning = "Warning";
  static constexpr std::string_view kError = "Error";
  static constexpr std::string_view kFatal = "Fatal";

  /// Plain information is dropped.
  void Add(std::string_view message, std::string stackTrace, LogType type);
  void Clear();

  int Count(std::string_view type) const;
  /// Red after an error, else yellow after a warning, else green.
  Color AlarmColor() const;
  /// The indices of the lines of these types. They hold until `Clear`.
  std::vector<int> Select(const std::vector<std::string_view>& types) const;
  LogData At(int index) const;

 private:
  mutable std::mutex m_lock;
  std::vector<LogData> m_lines;
  std::map<std::string_view, int> m_counts;
};

}  // namespace Keltrin
