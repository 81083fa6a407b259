#pragma once

#include <string>
#include <vector>

#include "platform/core/log.h"

namespace Testing {

/// Collects what is logged while it exists.
struct LogCapture {
  std::vector<std::string> lines;
  std::vector<std::string> errors;  ///< Errors and exceptions only.

  Platform::Log::Listener listener{[this](Platform::LogLevel level, std::string_view text) {
    lines.emplace_back(text);
    if (level >= Platform::LogLevel::Error) errors.emplace_back(text);
  }};
};

}  // namespace Testing
