#pragma once

#include "framework/core/base_ctrl.h"
#include "framework/core/base_mgr.h"
#include "framework/core/base_model.h"

namespace Keltrin {

/// Owns the models, controllers and screen controllers by name, and walks each kind in the order in which
/// the names were first added. A failing hook ends its walk.
class ModuleMgr : public BaseMgr<ModuleMgr> {
 public:
  /// A later module of the same name takes the earlier one's place, without disposing it.
  void AddModel(std::string_view modelName, Owned<BaseModel> model);
  void AddCtrl(std::string_view ctrlName, Owned<BaseCtrl> ctrl);
  void AddUICtrl(std::string_view ctrlName, Owned<BaseUICtrl> uiCtrl);

  /// Builds a module of any of the three kinds and adds it under its class name.
  template <class T>
  Handle<T> Add() {
    const Owned<T> module = Make<T>();
    const std::string name = ShortTypeName(typeid(T));
    if constexpr (std::derived_from<T, BaseModel>) {
      AddModel(name, module);
    } else if constexpr (std::derived_from<T, BaseUICtrl>) {
      AddUICtrl(name, module);
    } else {
      AddCtrl(name, module);
    }
    return module;
  }

  /// Null, with an error line, for an unknown name. Screen controllers are not searched.
  Handle<BaseModel> GetModel(std::string_view modelName) const;
  Handle<BaseCtrl> GetCtrl(std::string_view ctrlName) const;

  /// The same, by class.
  template <class T>
  Handle<T> GetModel() const {
    return GetModel(NameOf<T>()).template As<T>();
  }
  template <class T>
  Handle<T> GetCtrl() const {
    return GetCtrl(NameOf<T>()).template As<T>();
  }

  /// The models, then the controllers, then the screen controllers, each in their order.
  std::vector<std::string> ModuleNames() const;

  void ResetModel(std::string_view modelName);
  void ResetAllModel();
  /// Tells every model that the configuration tables have been read.
  void ModuleReadData();

  void DisposeAllModel();
  /// Controllers first, then screen controllers.
  void DisposeAllCtrl();
  void DisposeAllModule();
  void Dispose() override;

 private:
  template <class Module>
  using Table = std::vector<std::pair<std::string, Owned<Module>>>;

  template <class T>
  static const std::string& NameOf() {
    static const std::string name = ShortTypeName(typeid(T));
    return name;
  }

  Table<BaseModel> m_models;
  Table<BaseCtrl> m_ctrls;
  Table<BaseCtrl> m_uiCtrls;
};

}  // namespace Keltrin
