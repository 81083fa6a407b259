/*
 * Runs the registered tables through parsing, release and disposal. Each table reports back when
 * it is read, and the report that brings the count up to the number of tables completes the whole,
 * so tables are registered before parsing starts.
 */
#include "framework/resources/config_mgr.h"

#include "framework/core/app_const.h"
#include "framework/core/dispatchers.h"
#include "framework/core/messages.h"
#include "framework/core/module_mgr.h"
#include "framework/util/log_util.h"

namespace Keltrin {

void ConfigMgr::Add(std::string configName, Entry entry) {
  if (m_configVOModelDict.contains(configName))
    throw std::invalid_argument("The table " + configName + " is already registered");
  m_configVOModelDict.AppendNew(std::move(configName), entry);
}

void ConfigMgr::ParseAllConfig() {
  LogUtil::LogFormat("[ConfigMgr]ConfigInternalVersion: {0} | ConfigServerVersion: {1}",
                     AppConst::ConfigInternalVersion, AppConst::ConfigServerVersion);
  LogUtil::LogFormat("[ConfigMgr]Total Config Number:{0}", m_configVOModelDict.size());
  // Without tables no report would ever come, so completion is called directly.
  if (m_configVOModelDict.empty()) return OnAllConfigComplete();
  ForEachModel(&IVOModel::Init);
}

void ConfigMgr::OnOnceConfigComplete() {
  // With three tables, the first two reports only count and the third completes.
  if (++m_completeConfigCount == m_configVOModelDict.size()) OnAllConfigComplete();
}

void ConfigMgr::OnAllConfigComplete() {
  LogUtil::Log("[ConfigMgr]Parse End");
  ForEachModel(&IVOModel::ReleaseAsset);
  // Modules read their data before the message goes out, so its listeners find them filled.
  ModuleMgr::Instance().ModuleReadData();
  AppDispatcher::Instance().Dispatch(AppMsg::System_ConfigInitComplete);
}

void ConfigMgr::DisposeAllConfig() { ForEachModel(&IVOModel::Dispose); }

void ConfigMgr::Dispose() {
  BaseMgr::Dispose();
  DisposeAllConfig();
  m_configVOModelDict.clear();
}

std::vector<std::string> ConfigMgr::ConfigNames() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : m_configVOModelDict) names.push_back(name);
  return names;
}

void ConfigMgr::ForEachModel(void (IVOModel::*operation)()) {
  // A copy: the last table's completion runs listeners, which may go as far as disposing this manager.
  const auto models = m_configVOModelDict;
  for (const auto& [name, entry] : models) {
    // The copy may still list a table that went away during an earlier operation; such a table is
    // skipped.
    if (entry.life.IsAlive()) (entry.model->*operation)();
  }
}

}  // namespace Keltrin
