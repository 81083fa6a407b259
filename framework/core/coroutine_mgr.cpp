#include "framework/core/coroutine_mgr.h"

namespace Keltrin {
namespace {

Routine CallAfterFrames(int frames, Action func) {
  for (int waited = 0; waited < frames; ++waited) co_await Wait::NextFrame();
  func();
}

}  // namespace

void CoroutineMgr::WaitForFrames(int frames, Action func) {
  StartRoutine(CallAfterFrames(frames, std::move(func)));
}

}  // namespace Keltrin
