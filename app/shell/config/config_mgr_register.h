#pragma once

namespace ProjectApp {

/// Hands every table of the configuration document to `ConfigMgr`, in the order in which they are read.
struct ConfigMgrRegister {
  static void AutoRegisterConfig();
};

}  // namespace ProjectApp
