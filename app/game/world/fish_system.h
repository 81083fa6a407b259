#pragma once

#include "app/game/world/game_play_world.h"
#include "framework/resources/g_object_pool.h"
#include "framework/util/object_pool.h"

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
  /// A fish planned for the place, from the drawing of the bands until it is made.
  struct FishData {
    bool isCoinFishRoot = false;
    bool isFar = false;
    int configDepthId = 0;
    VORef<FishVO> fishVO;
  };

  void Init() override;
  void OnTapResult();
  void OnCityChange();
  void OnIsGoldHook();
  void ChangeFishpond();

  void ComputeFishsConfig(int missionMaxDepth);
  void ComputeCoinFishsConfig(int missionMaxDepth);
  /// Plans the fish of one pond's bands into `m_depthFishDict`, down to the deepest band that the place
  /// needs.
  void ComputeConfig(const std::vector<const BaseDepthVO*>& bands, bool isCoinFishRoot, int missionMaxDepth);
  /// A species drawn from the band by weight; none when the draw finds no species in the fish table.
  static VORef<FishVO> DrawFish(const BaseDepthVO& band);
  void CreateAllFish();
  void CreateFishByData(int depth, const FishData& fishData);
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
  OrderedMap<int, std::vector<std::shared_ptr<FishData>>>
      m_depthFishDict;  ///< By depth, during a generation.
  ObjectPool<FishData> m_dataPool;
  GObjectsPool m_fishsPool;
  GObjectPool m_glowPool;
};

}  // namespace GamePlay
