#include "app/shell/module_mgr_register.h"

#include "framework/core/module_mgr.h"

namespace ProjectApp {

void ModuleMgrRegister::AutoRegisterModel() {}

void ModuleMgrRegister::AutoRegisterCtrl() {}

void ModuleMgrRegister::AutoRegisterUICtrl() {}

}  // namespace ProjectApp
