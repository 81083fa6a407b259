#pragma once

#include <exception>
#include <string_view>

#include "framework/util/log_util.h"

namespace Keltrin {

/// Runs one hook of a registry's walk. A failure is logged with its owner's name and then ends the walk.
template <class F>
void RunLifeCycleHook(std::string_view registry, std::string_view owner, std::string_view hook, F&& run) {
  try {
    run();
  } catch (const std::exception& failure) {
    LogUtil::LogErrorFormat("[{0}]{1}.{2} failed: {3}", registry, owner, hook, LogUtil::Describe(failure));
    throw;
  }
}

}  // namespace Keltrin
