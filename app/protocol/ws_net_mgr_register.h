#pragma once

namespace ProjectApp {

struct WSNetMgrRegister {
  /// Registers every server message of the game with the link, under its direction.
  static void AutoRegisterProtoType();
};

}  // namespace ProjectApp
