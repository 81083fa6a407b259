#pragma once

#include "app/game/world/game_play_world.h"

namespace GamePlay {

/// The mermaid's part in a mini game: she swims up to the hook, takes hold, and on a loss dives away.
class MiniGameFishSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;

 private:
  void Init() override;
  void OnShowMiniGameFish();
  void PlayDash();
  void OnPlayFinish();
  void OnFinish();
  void OnFinishPullGame(const Payload& isWon);
  void OnFishingClosedHook();

  Handle<MiniGameFishEntity> m_entity;
};

}  // namespace GamePlay
