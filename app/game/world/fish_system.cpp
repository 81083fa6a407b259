/*
 * Fills two ponds with fish drawn by weight from depth bands, and shows one of them at a time. A
 * generation clears the old place, plans the fish by depth into m_depthFishDict, then turns each
 * plan into an entity with a pooled picture, a glow where the species calls for one, and a
 * swimmer. A caught fish gives its objects back at once, but its entity waits in m_hookGetFishs
 * until the next tap result, which puts a new fish at the same depth and lets the old one go.
 */
#include "app/game/world/fish_system.h"

#include "app/game/main/logic_help.h"
#include "app/game/world/entity_system.h"
#include "app/game/world/fish_move_behaviour.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/util/log_util.h"
#include "framework/util/math_util.h"

namespace GamePlay {

namespace {

// The pointers lead into the rows of the depth tables and own nothing. Rows keep the table's
// order, which ComputeConfig and the row numbers in configDepthId rely on.
std::vector<const BaseDepthVO*> BandsOf(bool isCoinPond) {
  std::vector<const BaseDepthVO*> bands;
  const auto add = [&](const auto& rows) {
    for (const auto& row : rows) bands.push_back(&*row);
  };
  isCoinPond ? add(CoinDepthVOModel::Instance().GetList()) : add(DepthVOModel::Instance().GetList());
  return bands;
}

}  // namespace

void FishSystem::Init() {
  UICtrlDispatcher& ui = UICtrlDispatcher::Instance();
  Listen(ui, UICtrlMsg::TapResult, {this, &FishSystem::OnTapResult});
  Listen(ui, UICtrlMsg::OnMapClose, {this, &FishSystem::OnCityChange});
  Listen(PreferencesDispatcher<bool>::Instance(), PreferencesMsg::isGoldHook,
         {this, &FishSystem::OnIsGoldHook});
  m_fishsPool.InitRoot(SceneObject::Create("[fishsPool]", world->root), {});
  m_fishsPool.InitLoader(world->loader);
  m_glowPool.Init(world->loader, "Prefab/GamePlay/Light", SceneObject::Create("[eff_CoinPool]", world->root),
                  {});
}

void FishSystem::GenerateFishsCache() {
  constexpr int kPooledEach = 6;
  for (const VORef<FishVO>& species : FishVOModel::Instance().GetList()) {
    const std::string path = EntitySystem::GetFishAssetPath(species->fishType, species->resourcesId);
    // All six are taken before any goes back. Released one by one, the same object could be handed
    // out each time and the pool would hold just that one.
    for (int i = 0; i < kPooledEach; ++i) m_fishsPool.Get(path);
  }
  m_fishsPool.ReleaseAll();
}

void FishSystem::GenerateFishs() {
  if (m_fishRoot) {
    m_hasBoxFish = false;
    // Fish still waiting to be added must reach the list first, or the loop would miss them. The
    // release comes before the roots are destroyed, since the pooled pictures hang below those
    // roots and would go with them.
    world->ApplyDelayCommands();
    for (const Owned<FishEntity>& fish : world->fishEntitys) ReleaseFish(*fish);
    world->fishEntitys.clear();
    m_depthFishDict.clear();
    m_fishRoot->Destroy();
    m_coinFishRoot->Destroy();
  }
  m_fishRoot = SceneObject::Create("[fish]", world->root);
  m_coinFishRoot = SceneObject::Create("[coinFish]", world->root);
  m_levelId = Prefs().Layer();
  const int depthMax = MissionVOModel::Instance().GetVO(m_levelId)->depthMax;
  ComputeFishsConfig(depthMax);
  ComputeCoinFishsConfig(depthMax);
  CreateAllFish();
  ChangeFishpond();
  LogUtil::LogFormat("[FishSystem]missionFishDepth: {0} depthFishDictCount: {1}", m_missionFishDepth,
                     m_depthFishDict.size());
}

void FishSystem::OnCityChange() {
  if (m_levelId != Prefs().Layer()) GenerateFishs();
}

void FishSystem::OnIsGoldHook() { ChangeFishpond(); }

void FishSystem::ComputeFishsConfig(int missionMaxDepth) {
  ComputeConfig(BandsOf(false), false, missionMaxDepth);
}

void FishSystem::ComputeCoinFishsConfig(int missionMaxDepth) {
  ComputeConfig(BandsOf(true), true, missionMaxDepth);
}

void FishSystem::ComputeConfig(const std::vector<const BaseDepthVO*>& bands, bool isCoinFishRoot,
                               int missionMaxDepth) {
  if (bands.empty()) return;
  // With band bottoms at 10, 20 and 40, a place 15 deep takes 20: the first two bands are stocked
  // in full and the third is skipped. This needs the bands to run from shallow to deep.
  const auto deepest =
      std::ranges::find_if(bands, [&](const BaseDepthVO* band) { return band->depth >= missionMaxDepth; });
  // A place deeper than every band uses the deepest band, whatever place was stocked before: carrying the
  // earlier place's depth over would leave the lower water of this one empty.
  m_missionFishDepth = (deepest == bands.end() || (*deepest)->depth == 0 ? bands.back() : *deepest)->depth;

  int top = 0;
  for (int row = 0; row < std::ssize(bands); ++row) {
    const BaseDepthVO& band = *bands[row];
    if (band.depth > m_missionFishDepth) continue;
    // One a metre down to the band's bottom, then again from its top.
    for (int i = 0, step = 0; i < band.fishMax; ++i) {
      // For a band from 10 to 13 with six fish, the steps run 1, 2, 3, 0, 1, 2, which gives the
      // depths 11, 12, 13, 10, 11, 12. A draw that finds no fish still uses up its step.
      step = step < band.depth - top ? step + 1 : 0;
      const VORef<FishVO> fishVO = DrawFish(band);
      if (!fishVO) continue;
      const std::shared_ptr<FishData> fish = m_dataPool.Get();
      *fish = {.isCoinFishRoot = isCoinFishRoot,
               .isFar = std::ranges::count(band.farFishs, fishVO->id) > 0,
               .configDepthId = row + 1,
               .fishVO = fishVO};
      m_depthFishDict[top + step].push_back(fish);
    }
    top = band.depth;
  }
}

VORef<FishVO> FishSystem::DrawFish(const BaseDepthVO& band) {
  const int index = MathUtil::RandomWeight(std::span(band.fishChance));
  // There may be more weights than species. A draw that lands past the end of fishGroup means no
  // fish, and is not logged, unlike an id that the fish table lacks.
  if (index < 0 || index >= std::ssize(band.fishGroup)) return nullptr;
  const int id = band.fishGroup[index];
  if (FishVOModel::Instance().HasId(id)) return FishVOModel::Instance().GetVO(id);
  LogUtil::LogErrorFormat("[FishSystem]fishId is Null {0}", id);
  return nullptr;
}

void FishSystem::CreateAllFish() {
  for (auto& [depth, fishs] : m_depthFishDict) {
    for (std::shared_ptr<FishData>& fish : fishs) {
      CreateFishByData(depth, *fish);
      m_dataPool.Release(std::move(fish));
    }
    fishs.clear();
  }
}

void FishSystem::CreateFishByData(int depth, const FishData& fishData) {
  CreateFish(depth, fishData.isFar, fishData.configDepthId, fishData.isCoinFishRoot, fishData.fishVO);
}

void FishSystem::CreateFish(int depth, bool isFar, int configDepthId, bool isCoinFishRoot,
                            VORef<FishVO> fishVO) {
  FishEntity& fish = *world->entitySystem->AddFishEntity(
      depth, isFar, configDepthId, isCoinFishRoot, fishVO,
      m_fishsPool.Get(EntitySystem::GetFishAssetPath(fishVO->fishType, fishVO->resourcesId)));
  const bool isCredit = fishVO->fishType == FishType::Credit;
  // A fish that must not glow takes none: to the pool, a glow that is switched off is free for the next fish.
  if (isCredit ? !world->isFullCreditGet : fishVO->fishType == FishType::Coin) {
    const Handle<SceneObject> glow = fish.fishProperty.effect = m_glowPool.Get();
    glow->SetParent(fish.go.gameObject, false);
    // The picture's origin is the nose, so half a width back puts the glow at its middle.
    glow->SetLocalPosition({-fish.go.spriteRenderer->Size().x / 2, 0, 0});
    glow->GetComponent<SpriteRenderer>()->color = isCredit ? Def::VioletColor : Color::White();
  }
  fish.go.rootGo->SetParent(isCoinFishRoot ? m_coinFishRoot : m_fishRoot, false);
  // The swimmer goes on last, because its Init reads the glow, the sprite's size and the fish's
  // properties.
  fish.moveMBehaviour = fish.go.gameObject->AddComponent<FishMoveMBehaviour>();
  fish.moveMBehaviour->Init(fish);
}

void FishSystem::ChangeFishpond() {
  m_fishRoot->SetActive(!Prefs().IsGoldHook());
  m_coinFishRoot->SetActive(Prefs().IsGoldHook());
}

void FishSystem::OnTapResult() {
  if (!m_hasBoxFish) CreateBoxFish();
  for (const Owned<FishEntity>& caught : std::exchange(m_hookGetFishs, {})) {
    const FishPropertyComponent& place = caught->fishProperty;
    // After a change of place, the old depth may lie below the new floor.
    if (caught->config.fishConfig->fishType != FishType::Box && place.depth <= m_missionFishDepth) {
      // Only the species is drawn anew; depth, band, pond and near or far carry over from the
      // caught fish. configDepthId counts from 1, hence the subtraction. The test above also keeps
      // out box fish, whose -1 names no band.
      const VORef<FishVO> fishVO = DrawFish(*BandsOf(place.isCoinFishRoot).at(place.configDepthId - 1));
      if (fishVO) CreateFish(place.depth, place.isFar, place.configDepthId, place.isCoinFishRoot, fishVO);
    }
    world->entitySystem->RemoveFishEntity(caught);
  }
}

void FishSystem::CreateBoxFish() {
  constexpr int kMetresAboveHook = 15;
  m_hasBoxFish = LogicHelp::GetResultByChance(MissionVOModel::Instance().GetVO(m_levelId)->boxChance);
  if (!m_hasBoxFish) return;
  const int length = static_cast<int>(world->FishingLength());
  // With 60 metres of line the draw lies between 45 and 60; where the fish end at 40, the result
  // is 40.
  const int depth = std::min(m_missionFishDepth, MathUtil::RandomRange(length - kMetresAboveHook, length));
  CreateFish(depth, false, -1, false, FishVOModel::Instance().GetVO(boxFishId));
  LogUtil::LogFormat("[FishSystem]CreateBoxFish playerDepth:{0} Depth:{1}", length, depth);
}

void FishSystem::SetHookGetFish(Handle<FishEntity> fish) {
  // It is kept here too, since a change of place empties the world's list before it is replaced.
  world->ApplyDelayCommands();
  // The search must succeed, as its result is used unchecked: a fish handed in has to be in the
  // world's list still.
  m_hookGetFishs.push_back(*std::ranges::find(world->fishEntitys, fish.Get(), &Owned<FishEntity>::get));
  ReleaseFish(*fish);
  if (fish->config.fishConfig->fishType == FishType::Box && std::exchange(m_hasBoxFish, false))
    LogicConst::isBoxFish = true;
}

void FishSystem::ReleaseFish(FishEntity& fish) {
  const Handle<SceneObject> object = fish.go.gameObject;
  if (!object) return;
  // The picture goes back to the pool without this fish's own components. CreateFish adds a new
  // swimmer to whatever object it gets, so one left behind would move the next fish a second time.
  fish.moveMBehaviour->Destroy();
  fish.colliderMono->Destroy();
  fish.mono->Destroy();
  if (const Handle<SceneObject> glow = std::exchange(fish.fishProperty.effect, {})) {
    glow->GetComponent<SpriteRenderer>()->color = Color::White();
    m_glowPool.Release(glow);
  }
  m_fishsPool.Release(fish.asset.assetPath, object);
  object->SetLocalPosition({0, 0, 0});
  // Undoes the mirroring that a swim to the left leaves in the scale.
  object->SetLocalScale({1, 1, 1});
  // The root is empty by now; it goes a little later, with the pond if the place changes first.
  constexpr double kRootLingerSeconds = 1;
  std::exchange(fish.go.rootGo, {})->DestroyAfter(kRootLingerSeconds);
  GameObjectSystem::Remove(fish.go);
}

}  // namespace GamePlay
