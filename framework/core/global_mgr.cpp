/*
 * Keeps handles to the managers in the order they were added and runs each life-cycle hook over
 * all of them before the next hook begins. A manager's StartUp can thus count on every Init of
 * that walk having run, and its Dispose on every DisposeBefore.
 */
#include "framework/core/global_mgr.h"

#include <algorithm>

#include "framework/core/life_cycle_hook.h"

namespace Keltrin {

void GlobalMgr::AddMgr(IMgr& mgr) {
  const Handle<Trackable> handle = &dynamic_cast<Trackable&>(mgr);
  if (std::ranges::find(m_allMgr, handle) == m_allMgr.end()) m_allMgr.push_back(handle);
}

void GlobalMgr::StartUp() {
  LogUtil::Log("[GlobalMgr]StartUp Start");
  RunOnAll("Init", &IMgr::Init);
  RunOnAll("StartUp", &IMgr::StartUp);
  LogUtil::Log("[GlobalMgr]StartUp End");
}

void GlobalMgr::DisposeAllMgr() {
  RunOnAll("DisposeBefore", &IMgr::DisposeBefore);
  RunOnAll("Dispose", &IMgr::Dispose);
  if (AppObjConst::ManagerGo) AppObjConst::ManagerGo->Destroy();
  m_allMgr.clear();
}

std::vector<std::string> GlobalMgr::MgrNames() const {
  std::vector<std::string> names;
  for (const Handle<Trackable>& entry : m_allMgr) {
    if (const Trackable* mgr = entry.Get()) names.push_back(ShortTypeName(typeid(*mgr)));
  }
  return names;
}

// Walks a copy of the list, so a hook may add managers without upsetting the loop. One added
// during Init misses that walk but is reached by StartUp. Entries whose handle yields null are
// skipped.
void GlobalMgr::RunOnAll(std::string_view hookName, void (IMgr::*hook)()) {
  for (const Handle<Trackable>& entry : std::vector(m_allMgr)) {
    auto* mgr = dynamic_cast<IMgr*>(entry.Get());
    if (mgr) RunLifeCycleHook("GlobalMgr", ShortTypeName(typeid(*mgr)), hookName, [&] { (mgr->*hook)(); });
  }
}

}  // namespace Keltrin
