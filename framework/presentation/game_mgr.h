#pragma once

#include "framework/core/base_mgr.h"

namespace Keltrin {

/// The application's way into the main scene, and its requests to restart and to quit.
class GameMgr : public BaseMgr<GameMgr> {
 public:
  /// At launch.
  void InitialMain();
  /// After a restart: a full scene switch.
  void EnterMain();
  void RestartGame();
  void QuitGame();
};

}  // namespace Keltrin
