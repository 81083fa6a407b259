#pragma once

#include <string>

#include "framework/util/json_value.h"

namespace Keltrin {

/// A key with a value of any kind, as queued for saving.
struct KeyValue {
  std::string key;
  JsonValue value;
};

}  // namespace Keltrin
