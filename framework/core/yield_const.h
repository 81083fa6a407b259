#pragma once

#include "framework/prelude.h"
#include "platform/scene/routine.h"

/// The usual waits of routines, `co_await YieldConst::WaitFor100ms`, and the same spans in seconds.
namespace Keltrin::YieldConst {

inline constexpr float Time10ms = 0.01f;
inline constexpr float Time100ms = 0.1f;
inline constexpr float Time300ms = 0.3f;
inline constexpr float Time500ms = 0.5f;
inline constexpr float Time1s = 1;
inline constexpr float Time3s = 3;
inline constexpr float Time5s = 5;

inline constexpr Wait WaitForNextFrame = Wait::NextFrame();
inline constexpr Wait WaitForEndOfFrame = Wait::EndOfFrame();
inline constexpr Wait WaitForFixedUpdate = Wait::FixedStep();
inline constexpr Wait WaitFor10ms = Wait::Seconds(Time10ms);
inline constexpr Wait WaitFor100ms = Wait::Seconds(Time100ms);
inline constexpr Wait WaitFor300ms = Wait::Seconds(Time300ms);
inline constexpr Wait WaitFor500ms = Wait::Seconds(Time500ms);
inline constexpr Wait WaitFor1s = Wait::Seconds(Time1s);
inline constexpr Wait WaitFor3s = Wait::Seconds(Time3s);
inline constexpr Wait WaitFor5s = Wait::Seconds(Time5s);
inline constexpr Wait WaitForRealtime1s = Wait::RealSeconds(Time1s);

}  // namespace Keltrin::YieldConst
