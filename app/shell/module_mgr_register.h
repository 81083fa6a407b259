#pragma once

#include "app/prelude.h"

namespace ProjectApp {

/// Builds every module of the game. Modules subscribe as they are built, so the order of these lists is the
/// order in which the listeners of one message are called.
struct ModuleMgrRegister {
  static void AutoRegisterModel();
  static void AutoRegisterCtrl();
  static void AutoRegisterUICtrl();
};

}  // namespace ProjectApp
