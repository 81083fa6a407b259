#pragma once

#include <atomic>

#include "framework/presentation/debug/readout.h"
#include "platform/core/log.h"
#include "platform/debug/debug_overlay.h"

namespace Keltrin {

/// One green line at the foot of the screen with the frame rate and the memory in use. The first error turns
/// it red for good.
class AssistAppProfiler : public Component {
 public:
  AssistAppProfiler();

  /// Whole MiB, as in "3M".
  static std::string GetSize(std::int64_t length) { return std::to_string(ToMiB(length)) + "M"; }

  // Read when it starts.
  bool allowDebugging = true;  ///< Whether it watches the log.
  float offsetX = 0;           ///< Pixels from the bottom left.
  float offsetY = 0;
  int fontSize;

  float updateTime = 1;  ///< Seconds between two refreshes.
  Handle<ScreenText> viewText;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override { m_listener.reset(); }
  void SetColor(Color color);

  FrameRateMeter m_frameRate;
  float m_deltaTime = 0;                     ///< Since the last refresh.
  std::atomic<bool> m_hasSeenError = false;  ///< Set by whichever thread logged it.
  std::optional<Log::Listener> m_listener;
};

}  // namespace Keltrin
