/*
 * Collects warnings and errors from the log and draws them, with facts about the device, in a
 * debug window. A listener set up in `OnStart` feeds `m_log` through `LogHandler`, and `OnGui`
 * reads it back on every pass. The window is drawn in immediate mode: each control is drawn and
 * answers for its click in the same call, so the order of calls is also the layout. What has to
 * last between passes, such as the open tab, the filters and the selected line, is kept in
 * members.
 */
#include "framework/presentation/debug/assist_app_console.h"

#include "framework/core/app.h"
#include "framework/presentation/screen_const.h"
#include "platform/assets/assets.h"
#include "platform/debug/quality.h"
#include "platform/device/desktop.h"
#include "platform/device/device_info.h"
#include "platform/device/display.h"

namespace Keltrin {
namespace {

using TextFormat::Format;

constexpr Vec2 kSmallWindow{80, 46};
constexpr Vec2 kExpandedWindow{600, 360};
constexpr Vec2 kSmallButton{60, 20};
constexpr float kButtonHeight = 30;
constexpr float kButtonRowHeight = kButtonHeight + 6;
constexpr float kLogListHeight = 165;
constexpr float kLogDetailHeight = 100;

/// In the order of `DebugType`.
constexpr std::array<std::string_view, 6> kTabNames{"Log",    "Memory",  "System",
                                                    "Screen", "Quality", "Environment"};

constexpr char kCompanyName[] = "Brineluck";

Color LitIf(bool isOn) { return isOn ? Color::White() : DebugColor::Grey; }

std::vector<std::string> ReadSystemFacts() {
  const SystemReport::Hardware hardware = SystemReport::ReadHardware();
  return {"操作系统：" + hardware.operatingSystem,
          Format("系统内存：{0}MB", hardware.systemMemoryMiB),
          "处理器：" + hardware.processorType,
          Format("处理器数量：{0}", hardware.processorCount),
          "显卡：" + hardware.graphicsName,
          "显卡类型：" + hardware.graphicsType,
          Format("显存：{0}MB", hardware.graphicsMemoryMiB),
          Format("显卡标识：{0}", hardware.graphicsDeviceId),
          "显卡供应商：" + hardware.graphicsVendor,
          Format("显卡供应商标识码：{0}", hardware.graphicsVendorId),
          "设备模式：" + DeviceInfo::Model(),
          "设备名称：" + hardware.deviceName,
          "设备类型：" + hardware.deviceType,
          "设备标识：" + DeviceInfo::Identifier()};
}

}  // namespace

AssistAppConsole::AssistAppConsole() : DebugWindow("Console", Rect::FromCorners({0, 0}, kSmallWindow)) {}

void AssistAppConsole::OnStart() {
  // Returning before the listener exists is what keeps the log from being captured.
  if (!allowDebugging) return SetEnabled(false);
  m_listener.emplace([this](LogLevel level, std::string_view text) {
    // The stack is read here because the code that logged is still running; by the time the line
    // is drawn it has long returned.
    if (level != LogLevel::Info) LogHandler(text, SystemReport::StackTrace(), ToLogType(level));
  });
}

void AssistAppConsole::LogHandler(std::string_view message, std::string stackTrace, LogType type) {
  m_log.Add(message, std::move(stackTrace), type);
}

void AssistAppConsole::OnGui() {
  // The button may flip `m_isExpanded`, so the state from before it decides what this pass draws.
  // The click that opens the window shows the panels from the next pass on, and the click that
  // closes it still draws them once.
  const bool wasExpanded = m_isExpanded;
  DrawFpsButton();
  if (!wasExpanded) return;

  DrawTabs();
  switch (m_debugType) {
    case DebugType::Log: return DrawLog();
    case DebugType::Memory: return DrawMemory();
    case DebugType::System: return DrawSystem();
    case DebugType::Screen: return DrawScreen();
    case DebugType::Quality: return DrawQuality();
    case DebugType::Environment: return DrawEnvironment();
  }
}

void AssistAppConsole::DrawFpsButton() {
  // When expanded, the button grows from 20 to 30 high to match the tabs beside it.
  const Vec2 size{kSmallButton.x, m_isExpanded ? kButtonHeight : kSmallButton.y};
  if (!Button(GetFPSInfo(), size, m_log.AlarmColor())) return;
  m_isExpanded = !m_isExpanded;
  // The `Min` corner stays put and only the size changes: a window at (10, 10) expands to (610,
  // 370).
  windowRect =
      Rect::FromCorners(windowRect.Min(), windowRect.Min() + (m_isExpanded ? kExpandedWindow : kSmallWindow));
}

void AssistAppConsole::DrawTabs() {
  for (std::size_t i = 0; i < kTabNames.size(); ++i) {
    // The index becomes the enum value, so a new `DebugType` needs its name at the same position
    // in `kTabNames`.
    const auto view = static_cast<DebugType>(i);
    // Called before each tab, so that the first one joins the row of the frame-rate button.
    SameLine();
    if (Button(kTabNames[i], {0, kButtonHeight}, LitIf(view == m_debugType))) m_debugType = view;
  }
}

void AssistAppConsole::DrawLog() {
  std::vector<std::string_view> shownTypes;
  for (Filter& filter : m_filters) {
    // The colour is worked out from the state before the click, so it follows one pass behind the
    // toggle.
    filter.isOn =
        Toggle(Format("{0} [{1}]", filter.type, m_log.Count(filter.type)), filter.isOn, LitIf(filter.isOn));
    if (filter.isOn) shownTypes.push_back(filter.type);
    SameLine();
  }
  if (Button("Clear")) {
    // The selection is an index into the log and would point at nothing once the log is empty, so
    // both are reset together.
    m_log.Clear();
    m_currentLogIndex.reset();
  }

  const std::vector<int> shown = m_log.Select(shownTypes);
  Box(kLogListHeight,
      [&] { Rows(static_cast<int>(shown.size()), [&](int row) { DrawLogRow(shown.at(row)); }); });
  Box(kLogDetailHeight, [&] {
    if (!m_currentLogIndex) return;
    const LogData line = m_log.At(*m_currentLogIndex);
    Paragraph(line.message + "\r\n\r\n" + line.stackTrace);
  });
}

void AssistAppConsole::DrawLogRow(int index) {
  const LogData line = m_log.At(index);
  // Only a toggle that reports on moves the selection. Clicking the selected line again changes
  // nothing, and "Clear" is what removes the selection.
  if (Toggle("", m_currentLogIndex == index)) m_currentLogIndex = index;
  SameLine();
  // Rows are one line high; the box below shows all of a message.
  Label(Format("[{0}] [{1}] {2}", line.type, line.time, line.message.substr(0, line.message.find('\n'))),
        line.type == ConsoleLog::kWarning ? DebugColor::Yellow : DebugColor::Red);
}

void AssistAppConsole::DrawMemory() {
  const SystemReport::Memory memory = SystemReport::ReadMemory();
  // Free memory is not read but derived, as what is reserved less what is allocated.
  DrawFacts("Memory Information", {Format("总内存：{0}MB", ToMiB(memory.reserved)),
                                   Format("已占用内存：{0}MB", ToMiB(memory.allocated)),
                                   Format("空闲中内存：{0}MB", ToMiB(memory.reserved - memory.allocated)),
                                   Format("总堆内存：{0}MB", ToMiB(memory.heapSize)),
                                   Format("已占用堆内存：{0}MB", ToMiB(memory.heapUsed))});
  if (ActionButton("卸载未使用的资源")) Assets::UnloadUnused();
  SameLine();
  if (ActionButton("使用GC垃圾回收")) SystemReport::TrimHeap();
}

void AssistAppConsole::DrawSystem() {
  // Read once and kept, so later passes don't query the hardware again.
  if (m_systemFacts.empty()) m_systemFacts = ReadSystemFacts();
  DrawFacts("System Information", m_systemFacts);
}

void AssistAppConsole::DrawScreen() {
  DrawFacts("Screen Information",
            {Format("DPI：{0}", Display::Dpi()), "分辨率：" + ScreenConst::CurrResolutionInfo(),
             Format("屏幕窗口分辨率: {0}x{1}", Display::Width(), Display::Height())});
  if (ActionButton("全屏")) Desktop::ToggleFullScreen();
}

void AssistAppConsole::DrawQuality() {
  const int level = Quality::Level();
  const std::string_view mark = level == 0 ? " [最低]" : level == Quality::kHighest ? " [最高]" : "";
  DrawFacts("Quality Information", {Format("图形质量：{0}{1}", Quality::kLevelNames.at(level), mark)});
  if (ActionButton("降低一级图形质量")) Quality::SetLevel(level - 1);
  SameLine();
  if (ActionButton("提升一级图形质量")) Quality::SetLevel(level + 1);
}

void AssistAppConsole::DrawEnvironment() {
  DrawFacts("Environment Information",
            {"项目名称：" + AppProjectInfo_Frame::AppName, "项目版本：" + AppInfoConst::AppVersion,
             Format("框架版本：{0}", AppConst::FrameVersion), Format("公司名称：{0}", kCompanyName)});
  if (ActionButton("退出程序")) App::Quit();
}

void AssistAppConsole::DrawFacts(std::string_view title, const std::vector<std::string>& lines) {
  Label(title);
  // The negative height leaves 36 at the bottom, a button of 30 and a gap of 6, for the actions
  // that callers draw next.
  Box(-kButtonRowHeight, [&] {
    for (const std::string& line : lines) Label(line);
  });
}

bool AssistAppConsole::ActionButton(std::string_view text) { return Button(text, {0, kButtonHeight}); }

}  // namespace Keltrin
