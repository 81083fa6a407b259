#pragma once

#include "framework/net/log_mask.h"
#include "framework/util/log_util.h"

namespace Keltrin {

/// The log line of one call to or from the host: its name and arguments, with secrets masked.
template <class... Args>
void LogChannelCall(std::string_view name, const Args&... args) {
  if (!LogUtil::IsEnableLog()) return;
  std::string line = "[Channel]" + std::string(name);
  ((line += ' ' + TextFormat::ToText(args)), ...);
  LogUtil::Log(MaskSecrets(line));
}

}  // namespace Keltrin
