/*
 * Refreshes a line of frame-rate and memory figures on the screen. The log listener only raises a
 * flag, and `OnUpdate` turns it into a colour, so the text is not touched from the thread that
 * logged.
 */
#include "framework/presentation/debug/assist_app_profiler.h"

#include "framework/presentation/screen_const.h"
#include "platform/debug/system_report.h"
#include "platform/scene/scene_object.h"

namespace Keltrin {
namespace {

constexpr float kDesignFontSize = 20;
/// Keeps the line readable over any picture.
constexpr float kOutline = 1.5f;

}  // namespace

AssistAppProfiler::AssistAppProfiler()
    : fontSize(static_cast<int>(kDesignFontSize * ScreenConst::HeightRatio())) {}

void AssistAppProfiler::OnStart() {
  viewText = Object().AddComponent<ScreenText>();
  viewText->pixelOffset = {offsetX, offsetY + fontSize};
  SetColor(DebugColor::Green);
  if (!allowDebugging) return;
  m_listener.emplace([this](LogLevel level, std::string_view) {
    if (level >= LogLevel::Error) m_hasSeenError = true;
  });
}

void AssistAppProfiler::OnUpdate() {
  m_frameRate.Sample();
  // The exchange reads and clears the flag in one step, so an error logged at that moment is not
  // lost.
  if (m_hasSeenError.exchange(false)) SetColor(DebugColor::Red);

  m_deltaTime += Clock::DeltaTime();
  if (m_deltaTime < updateTime) return;
  // The overshoot is dropped: with frames of 0.4 seconds and an `updateTime` of 1, the text
  // changes every 1.2 seconds.
  m_deltaTime = 0;
  const SystemReport::Memory memory = SystemReport::ReadMemory();
  viewText->layout.SetText(TextFormat::Format("{0} 总内存{1}-占用{2} 堆内存{3}-占用{4}", m_frameRate,
                                              GetSize(memory.reserved), GetSize(memory.allocated),
                                              GetSize(memory.heapSize), GetSize(memory.heapUsed)));
}

void AssistAppProfiler::SetColor(Color color) {
  viewText->layout.SetStyle(
      {.size = static_cast<float>(fontSize), .color = color, .outline = kOutline, .lineHeight = 1});
}

}  // namespace Keltrin
