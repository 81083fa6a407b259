#pragma once

#include "app/prelude.h"
#include "framework/resources/base_vo.h"

namespace ProjectApp {

/// Where a record stands in the configuration document. A record of any table converts to it; a missing one
/// throws.
struct RecordPos {
  template <std::derived_from<BaseVO> V>
  RecordPos(const V& record) : table(V::VOName), index(record.index) {}
  template <class V>
  RecordPos(const VORef<V>& record) : RecordPos(*record) {}

  std::string_view table;
  int index;
};

}  // namespace ProjectApp
