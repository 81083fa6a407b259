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

/// Adds the game's own managers, and what the framework keeps for the game: its permanent assets, static
/// bundles, font, common package and the messages left out of the log.
struct AppRegister {
  static void Register();
  static void RegisterManager();
  static void CustomRegister();
  static void RegisterPermanentAssets();
  static void RegisterStaticAssetBundle();
  static void RegisterFont();
  static void RegisterCustomCommonPackage();
  static void RegisterProtoLogIgnore();
};

}  // namespace ProjectApp
