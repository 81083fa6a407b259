/*
 * Keeps modules in three tables of name and owner pairs, searched from the front, so that the
 * order of registration survives. Modules enter through `Store`, and hooks that concern a whole
 * table run through `Walk`. When a `Dispose` hook throws, the exception leaves before the table is
 * cleared.
 */
#include "framework/core/module_mgr.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/life_cycle_hook.h"

namespace Keltrin {
namespace {

auto Find(auto& table, std::string_view name) {
  return std::ranges::find_if(table, [&](const auto& entry) { return entry.first == name; });
}

// The member pointer is there because models and controllers keep their name in different fields.
// A known name keeps its place in the table: after adding A, B and A again, the new A is still
// walked before B.
template <class Module>
void Store(auto& table, std::string_view name, Owned<Module> module, std::string Module::*nameField) {
  if (!module) throw std::invalid_argument("No module was given for " + std::string(name));
  (*module).*nameField = name;
  if (const auto entry = Find(table, name); entry != table.end()) {
    entry->second = std::move(module);
  } else {
    table.emplace_back(name, std::move(module));
  }
}

/// Takes the table by value, so that a hook may register modules.
template <class Module>
void Walk(auto table, std::string_view hookName, void (Module::*hook)()) {
  // A module that a hook registers joins the stored table, not this copy, so this walk does not
  // call it.
  for (const auto& entry : table) {
    RunLifeCycleHook("ModuleManager", entry.first, hookName, [&] { ((*entry.second).*hook)(); });
  }
}

}  // namespace

void ModuleMgr::AddModel(std::string_view modelName, Owned<BaseModel> model) {
  Store(m_models, modelName, std::move(model), &BaseModel::modelName);
}

void ModuleMgr::AddCtrl(std::string_view ctrlName, Owned<BaseCtrl> ctrl) {
  Store(m_ctrls, ctrlName, std::move(ctrl), &BaseCtrl::ctrlName);
}

void ModuleMgr::AddUICtrl(std::string_view ctrlName, Owned<BaseUICtrl> uiCtrl) {
  // The type is spelled out because the table holds `BaseCtrl` owners, which lets `DisposeAllCtrl`
  // treat both controller tables alike.
  Store<BaseCtrl>(m_uiCtrls, ctrlName, std::move(uiCtrl), &BaseCtrl::ctrlName);
}

Handle<BaseModel> ModuleMgr::GetModel(std::string_view modelName) const {
  if (const auto entry = Find(m_models, modelName); entry != m_models.end()) return entry->second;
  LogUtil::LogErrorFormat("[ModuleManager]No Have This Model {0}", modelName);
  return {};
}

Handle<BaseCtrl> ModuleMgr::GetCtrl(std::string_view ctrlName) const {
  if (const auto entry = Find(m_ctrls, ctrlName); entry != m_ctrls.end()) return entry->second;
  LogUtil::LogErrorFormat("[ModuleManager]No Have This Ctrl {0}", ctrlName);
  return {};
}

std::vector<std::string> ModuleMgr::ModuleNames() const {
  std::vector<std::string> names;
  for (const auto& entry : m_models) names.push_back(entry.first);
  for (const auto& entry : m_ctrls) names.push_back(entry.first);
  for (const auto& entry : m_uiCtrls) names.push_back(entry.first);
  return names;
}

void ModuleMgr::ResetModel(std::string_view modelName) {
  if (const auto model = GetModel(modelName)) model->Reset();
}

void ModuleMgr::ResetAllModel() { Walk(m_models, "Reset", &BaseModel::Reset); }

void ModuleMgr::ModuleReadData() { Walk(m_models, "ReadData", &BaseModel::ReadData); }

void ModuleMgr::DisposeAllModel() {
  Walk(m_models, "Dispose", &BaseModel::Dispose);
  // Cleared only after the walk, so that the models can still look each other up while they are
  // disposed.
  m_models.clear();
}

void ModuleMgr::DisposeAllCtrl() {
  for (Table<BaseCtrl>* table : {&m_ctrls, &m_uiCtrls}) {
    Walk(*table, "Dispose", &BaseCtrl::Dispose);
    table->clear();
  }
}

// With the models gone first, a controller's `Dispose` that calls `GetModel` gets null and an
// error line.
void ModuleMgr::DisposeAllModule() {
  DisposeAllModel();
  DisposeAllCtrl();
}

// Only releases what is left and calls no module's `Dispose`; `DisposeAllModule` has to run before
// this for that.
void ModuleMgr::Dispose() {
  BaseMgr::Dispose();
  m_models.clear();
  m_ctrls.clear();
  m_uiCtrls.clear();
}

}  // namespace Keltrin
