#pragma once

#include "framework/core/base_mgr.h"
#include "framework/util/ordered_map.h"

namespace Keltrin {

/// The registry's view of one table of the configuration document.
class IVOModel {
 public:
  /// Reads the table, and reports to `ConfigMgr::OnOnceConfigComplete` before it returns.
  virtual void Init() = 0;
  virtual void ReleaseAsset() = 0;
  virtual void Dispose() = 0;

 protected:
  ~IVOModel() = default;
};

/// The registry of the tuning tables. It reads them all once during start-up, then lets the models read from
/// them and sends `System_ConfigInitComplete`.
class ConfigMgr : public BaseMgr<ConfigMgr> {
 public:
  /// Throws when the name is taken.
  template <class Model>
  void AddConfigVOModel(std::string_view configName, Model& model) {
    Add(std::string(configName), {&model, model.Token()});
  }

  /// A table that cannot be read sends `System_ConfigInitError` and throws; those after it stay unread.
  void ParseAllConfig();
  void OnOnceConfigComplete();
  void OnAllConfigComplete();

  void DisposeAllConfig();
  void Dispose() override;

  /// The tables' names, in the order in which they are read.
  std::vector<std::string> ConfigNames() const;

 private:
  struct Entry {
    IVOModel* model;
    LifeToken life;
  };

  void Add(std::string configName, Entry entry);
  void ForEachModel(void (IVOModel::*operation)());

  OrderedMap<std::string, Entry> m_configVOModelDict;
  size_t m_completeConfigCount = 0;
};

}  // namespace Keltrin
