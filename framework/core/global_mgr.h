#pragma once

#include "framework/core/base_mgr.h"

namespace Keltrin {

/// The registry of managers. It runs their hooks in the order they were added; a failing hook ends the walk.
class GlobalMgr : public Singleton<GlobalMgr> {
 public:
  /// Adding a manager again does nothing.
  void AddMgr(IMgr& mgr);

  /// Every `Init`, then every `StartUp`.
  void StartUp();
  /// Every `DisposeBefore`, then every `Dispose`; then "[Manager]" goes, with the component managers.
  void DisposeAllMgr();

  /// The classes of the managers, in their order.
  std::vector<std::string> MgrNames() const;

 private:
  void RunOnAll(std::string_view hookName, void (IMgr::*hook)());

  std::vector<Handle<Trackable>> m_allMgr;
};

}  // namespace Keltrin
