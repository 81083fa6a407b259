#pragma once

#include "app/game/world/game_play_world.h"
#include "framework/core/task_sequence.h"
#include "platform/tween/tween.h"

namespace GamePlay {

/// The mermaid's part in a mini game: she swims up to the hook, takes hold, and on a loss dives away.
class MiniGameFishSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;

 private:
  void Init() override;
  void ShowFish();
  void OnShowMiniGameFish();
  void MoveFish(const Owned<TaskProcedure>& step);
  void PlayDash(const Owned<TaskProcedure>& step);
  void OnPlayFinish();
  void OnFinish();
  void OnFinishPullGame(const Payload& isWon);
  void OnFishingClosedHook();

  Handle<MiniGameFishEntity> m_entity;
  Owned<TaskSequence> m_approach;  ///< Her two moves up to the hook.
  Tween m_escape;                  ///< Her dive after a lost game.
};

}  // namespace GamePlay
