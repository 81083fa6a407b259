#pragma once

#include <cstdint>
#include <span>

#include "platform/core/clock.h"
#include "platform/core/payload.h"

/// Numbers as payloads, in one shared holder for each type. Every call gives the same holder and so
/// overwrites what the last one gave. A holder is made on its first use and keeps its address for the whole
/// run, so nothing needs setting up before the getters. Main thread only.
namespace Keltrin::BoxingGCUtil {

template <class T>
const Platform::Payload& Hold(T value) {
  static Platform::Payload holder;
  return holder = value;
}

inline const Platform::Payload& GetInt(int32_t value) { return Hold(value); }
inline const Platform::Payload& GetUInt(uint32_t value) { return Hold(value); }
inline const Platform::Payload& GetFloat(float value) { return Hold(value); }
inline const Platform::Payload& GetDouble(double value) { return Hold(value); }

}  // namespace Keltrin::BoxingGCUtil

namespace Keltrin::BoxingGCUpdateUtil {

/// The frame's game time as the shared argument list of a per-frame call.
inline std::span<const Platform::Payload, 1> GetDeltaTime() {
  static Platform::Payload updateParam[1];
  updateParam[0] = Platform::Clock::DeltaTime();
  return updateParam;
}

}  // namespace Keltrin::BoxingGCUpdateUtil
