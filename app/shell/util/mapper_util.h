#pragma once

#include "app/prelude.h"
#include "framework/util/json_record.h"

namespace ProjectApp::MapperUtil {

/// A record with the model's members of the same name. Its other members are those of `base`.
template <class T, class S>
T MappingObject(const S& model, T base = {}) {
  FromJsonValue(ToJsonValue(model), base);
  return base;
}

}  // namespace ProjectApp::MapperUtil
