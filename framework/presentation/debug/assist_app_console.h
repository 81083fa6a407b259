#pragma once

#include <array>

#include "framework/presentation/debug/console_log.h"
#include "framework/presentation/debug/readout.h"
#include "platform/debug/debug_window.h"
#include "platform/debug/system_report.h"

namespace Keltrin {

/// The testers' console: a small frame-rate button, coloured by the worst that was logged, which opens into
/// the warnings and errors so far and into facts about the device.
class AssistAppConsole : public DebugWindow {
 public:
  enum class DebugType { Log, Memory, System, Screen, Quality, Environment };

  AssistAppConsole();

  std::string GetFPSInfo() const { return m_frameRate.ToString(); }
  /// Any thread may call it.
  void LogHandler(std::string_view message, std::string stackTrace, LogType type);

  bool allowDebugging = true;  ///< Read when it starts: without it, nothing is captured or drawn.

 private:
  struct Filter {
    std::string_view type;
    bool isOn = true;
  };

  void OnStart() override;
  void OnUpdate() override { m_frameRate.Sample(); }
  void OnDestroy() override { m_listener.reset(); }
  void OnGui() override;

  void DrawFpsButton();
  void DrawTabs();
  void DrawLog();
  void DrawLogRow(int index);
  void DrawMemory();
  void DrawSystem();
  void DrawScreen();
  void DrawQuality();
  void DrawEnvironment();

  /// A title and a box of lines, with room for one row of buttons below.
  void DrawFacts(std::string_view title, const std::vector<std::string>& lines);
  bool ActionButton(std::string_view text);

  FrameRateMeter m_frameRate;
  ConsoleLog m_log;
  std::optional<Log::Listener> m_listener;
  std::array<Filter, 3> m_filters{{{ConsoleLog::kWarning}, {ConsoleLog::kError}, {ConsoleLog::kFatal}}};
  std::optional<int> m_currentLogIndex;
  DebugType m_debugType = DebugType::Log;
  bool m_isExpanded = false;
  std::vector<std::string> m_systemFacts;  ///< Read when they are first shown.
};

}  // namespace Keltrin
