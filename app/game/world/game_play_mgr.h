#pragma once

#include "app/prelude.h"
#include "framework/core/base_mgr.h"
#include "framework/core/subscriber.h"

namespace ProjectApp {

/// Starts the fishing world when the game starts.
class GamePlayMgr : public BaseMgr<GamePlayMgr>, private Subscriber {
 public:
  void Init() override;
  void Dispose() override;

 private:
  void OnGameStart();
};

}  // namespace ProjectApp
