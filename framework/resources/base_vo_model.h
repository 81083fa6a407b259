#pragma once

#include <unordered_map>

#include "framework/core/singleton.h"
#include "framework/resources/base_vo.h"
#include "framework/resources/config_mgr.h"
#include "framework/resources/json_config_parser.h"

namespace Keltrin {

/// The half of a table that does not depend on its record type.
class VOModel : public IVOModel {
 public:
  void Init() override;
  void ReleaseAsset() override;

  /// The table's name in the document.
  virtual std::string_view VOName() const = 0;
  /// What the log calls the table.
  virtual std::string_view DescName() const = 0;
  virtual bool HasKeyIndex() const { return false; }

 protected:
  ~VOModel() = default;

  /// Once the records can be looked up, in this order.
  virtual void InitVOStatic() {}
  virtual void CustomFormatData() {}
  /// While the records are still there.
  virtual void CustomDispose() {}

  /// Takes the table's records from the parser and indexes them, then `ParseComplete`.
  virtual void OnDataLoaded(const JsonConfigParser& parser) = 0;
  /// The table is read: `CustomFormatData`, then the registry counts it.
  void ParseComplete(const JsonConfigParser& parser);

 private:
  std::string m_assetPath;
};

/// One table of the configuration document: the singleton `M`, holding records `V` in document order, by id,
/// and by key if it has a key index. Of two records with one id or key, lookups find the later. Until it is
/// read the table is empty.
///
///   class CityVOModel : public BaseVOModel<CityVOModel, CityVO> {
///     std::string_view DescName() const override { return "Places"; }
///   };
template <class M, std::derived_from<BaseVO> V>
class BaseVOModel : public Singleton<M>, public VOModel {
 public:
  std::string_view VOName() const final { return V::VOName; }
  std::string_view FileName() const { return V::FileName; }
  V MakeVO() const { return {}; }

  int GetCount() const { return static_cast<int>(m_voList.size()); }
  const std::vector<VORef<V>>& GetList() const { return m_voList; }

  bool HasIndex(int index) const { return index >= 0 && index < GetCount(); }
  bool HasId(int id) const { return m_idDict.contains(id); }
  bool HasKey(const std::string& key) const { return m_stringKeyDict.contains(key); }

  VORef<V> GetVOByIndex(int index) const { return HasIndex(index) ? m_voList[index] : nullptr; }
  VORef<V> GetVO(int id) const { return HasId(id) ? m_idDict.at(id) : nullptr; }
  VORef<V> GetVO(const std::string& key) const { return HasKey(key) ? m_stringKeyDict.at(key) : nullptr; }
  VORef<V> GetFirstVO() const { return GetVOByIndex(0); }
  VORef<V> GetLastVO() const { return GetVOByIndex(GetCount() - 1); }

  // These throw on an empty table.
  int GetFirstVOIndex() const { return GetFirstVO()->index; }
  int GetLastVOIndex() const { return GetLastVO()->index; }
  int GetFirstVOId() const { return GetFirstVO()->id; }
  int GetLastVOId() const { return GetLastVO()->id; }

  /// The next `Instance()` is a new, empty table.
  void Dispose() override {
    CustomDispose();
    Singleton<M>::Dispose();
    Clear();
  }

 protected:
  void OnDataLoaded(const JsonConfigParser& parser) final {
    std::vector<V> records = parser.ParseConfig<V>();
    Clear();
    for (V& record : records) {
      record.index = GetCount();
      const VORef<V>& vo = m_voList.emplace_back(std::move(record));
      m_idDict[vo->id] = vo;
      if (HasKeyIndex() && vo->key) m_stringKeyDict[*vo->key] = vo;
    }
    InitVOStatic();
    ParseComplete(parser);
  }

 private:
  void Clear() {
    m_voList.clear();
    m_idDict.clear();
    m_stringKeyDict.clear();
  }

  std::vector<VORef<V>> m_voList;
  std::unordered_map<int, VORef<V>> m_idDict;
  std::unordered_map<std::string, VORef<V>> m_stringKeyDict;
};

}  // namespace Keltrin
