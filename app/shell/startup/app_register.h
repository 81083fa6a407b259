#pragma once

#include "app/prelude.h"

namespace ProjectApp {

/// Tells the framework of its own managers, and of the game's scenes, tables, messages, modules and UI
/// packages. Managers start in the order in which they are added.
struct AppBaseRegister {
  static void Register();
  static void RegisterManager();
  static void AutoRegister();
};

struct SceneMgrRegister {
  static void AutoRegisterScene();
};

struct UIMgrRegister {
  static void AutoRegisterBinder();
  /// The packages that stay loaded, so that every screen can use their components.
  static void AutoRegisterCommonPackage();
};

/// Adds the game's own managers, permanent assets and font.
struct AppRegister {
  static void Register();
  static void RegisterManager();
  static void CustomRegister();
};

}  // namespace ProjectApp
