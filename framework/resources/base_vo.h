#pragma once

#include <stdexcept>

#include "framework/prelude.h"
#include "framework/util/json_record.h"

namespace Keltrin {

/// The base of a tuning table's record. A record names its table and lists its columns:
///
///   struct CityVO : BaseVO {
///     static constexpr std::string_view VOName = "City";
///     int depth = 0;
///     JSON_RECORD_DERIVED(BaseVO, depth)
///   };
struct BaseVO {
  static constexpr std::string_view FileName = "Config";

  int index = 0;  ///< The record's position in its table, whatever the document says.
  int id = 0;
  std::optional<std::string> key;  ///< Absent when the record has none; an empty key is still a key.

  JSON_RECORD(index, id, key)
};

/// A record of a table, or nothing. Reaching through an empty one throws; a record outlives its table.
template <class V>
class VORef {
 public:
  VORef() = default;
  VORef(std::nullptr_t) {}
  explicit VORef(V record) : m_record(std::make_shared<V>(std::move(record))) {}

  V* operator->() const {
    if (!m_record) throw std::out_of_range("The table " + std::string(V::VOName) + " has no such record");
    return m_record.get();
  }
  V& operator*() const { return *operator->(); }
  explicit operator bool() const { return m_record != nullptr; }
  bool operator==(const VORef&) const = default;

 private:
  std::shared_ptr<V> m_record;
};

}  // namespace Keltrin
