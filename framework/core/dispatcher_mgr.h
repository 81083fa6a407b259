#pragma once

#include "framework/core/base_mgr.h"

namespace Keltrin {

/// Empties the buses when the managers are disposed, so that a restart begins without old listeners.
class DispatcherMgr : public BaseMgr<DispatcherMgr> {
 public:
  void Dispose() override;
  static void ClearAllDispatcher();
};

}  // namespace Keltrin
