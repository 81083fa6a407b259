#pragma once

#include "app/prelude.h"
#include "framework/core/base_mgr.h"
#include "framework/core/subscriber.h"

namespace ProjectApp {

/// Starts a world when the game starts.
class GamePlayMgr : public BaseMgr<GamePlayMgr>, private Subscriber {
 public:
  void Init() override;
  void Dispose() override;
};

}  // namespace ProjectApp
