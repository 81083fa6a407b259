#pragma once

#include "app/game/world/game_play_world.h"
#include "framework/resources/g_object_pool.h"

namespace GamePlay {

/// Stocks the place from the depth bands. There are two ponds, the normal one and the one that shows while
/// the gold hook is armed. At each cast it rolls for a box fish and replaces the last catch.
class FishSystem : public WorldSystem {
 public:
  static constexpr int boxFishId = 10000;
  using WorldSystem::WorldSystem;

  void GenerateFishsCache();
  void GenerateFishs();
  /// The fish leaves its pond, to be replaced at the next cast.
  void SetHookGetFish(Handle<FishEntity> fish);

 private:
  void Init() override;
  void OnTapResult();
  void OnCityChange();
  void ChangeFishpond();

  void StockPond(bool isCoinPond, int missionMaxDepth);
  /// A fish drawn from the band by weight; none when the draw finds no species. Without a far flag, the
  /// band's list of far fish gives it.
  void CreateFishOfBand(const BaseDepthVO& band, int depth, int configDepthId, bool isCoinFishRoot,
                        std::optional<bool> isFar);
  void CreateFish(int depth, bool isFar, int configDepthId, bool isCoinFishRoot, VORef<FishVO> fishVO);
  void CreateBoxFish();
  /// Gives its object and its glow back to their pools. Harmless when repeated.
  void ReleaseFish(FishEntity& fish);

  Handle<SceneObject> m_fishRoot;
  Handle<SceneObject> m_coinFishRoot;
  int m_levelId = 0;
  int m_missionFishDepth = 0;  ///< The bottom of the deepest band in use.
  bool m_hasBoxFish = false;
  std::vector<Owned<FishEntity>> m_hookGetFishs;
  GObjectsPool m_fishsPool;
  GObjectPool m_glowPool;
};

}  // namespace GamePlay
