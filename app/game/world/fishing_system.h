#pragma once

#include "app/game/world/game_play_world.h"

namespace GamePlay {

/// Starts each cast and plays the fisherman's part in it; the hook does the rest.
class FishingSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;

  bool isGetMiniGameFish = false;  ///< The mermaid of this cast was won.

  static std::string GetFisherAnim(const std::string& anim, bool isGoldHook) {
    return anim + (isGoldHook ? "2" : "1");
  }

 private:
  void Init() override;
  void OnTapResult();
  void DoFishhook();
  void OnFishingMiniGameStart();
  void OnFishingMiniGameEnd(const Payload& isWon);
  void OnFishingClosedHook(const Payload& fishIds);
  void OnGetGoldHook();
};

}  // namespace GamePlay
