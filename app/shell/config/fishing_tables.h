#pragma once

#include "app/prelude.h"
#include "framework/resources/base_vo_model.h"

namespace ProjectApp {

/// What one upgrade level gives; the id is the level.
struct PropertyVO : BaseVO {
  static constexpr std::string_view VOName = "Property";

  int fishingLength = 0;     ///< Metres of line.
  int fishingNumber = 0;     ///< Fish a cast can hold.
  float offlineRevenue = 0;  ///< The idle-revenue ratio.

  JSON_RECORD_DERIVED(BaseVO, fishingLength, fishingNumber, offlineRevenue)
};

class PropertyVOModel : public BaseVOModel<PropertyVOModel, PropertyVO> {
  std::string_view DescName() const override { return "Y_养成表_A.xlsx"; }
};

/// The price in coins of each upgrade at one level.
struct PropertyConsumeVO : BaseVO {
  static constexpr std::string_view VOName = "PropertyConsume";

  std::int64_t length = 0;
  std::int64_t number = 0;
  std::int64_t offlineRevenue = 0;

  JSON_RECORD_DERIVED(BaseVO, length, number, offlineRevenue)
};

class PropertyConsumeVOModel : public BaseVOModel<PropertyConsumeVOModel, PropertyConsumeVO> {
  std::string_view DescName() const override { return "Y_养成消耗表_A.xlsx"; }
};

/// One band of water and what swims in it.
struct BaseDepthVO : BaseVO {
  static constexpr std::string_view VOName = "BaseDepth";

  int depth = 0;                  ///< The band's lower bound, in metres.
  std::vector<int> fishGroup;     ///< The ids of the fish that can appear.
  std::vector<float> fishChance;  ///< The weight of each of them.
  int fishMax = 0;                ///< How many fish the band holds.
  std::vector<int> farFishs;      ///< The ids placed far in the background.

  JSON_RECORD_DERIVED(BaseVO, depth, fishGroup, fishChance, fishMax, farFishs)
};

/// A band of the normal hook.
struct DepthVO : BaseDepthVO {
  static constexpr std::string_view VOName = "Depth";
};

class DepthVOModel : public BaseVOModel<DepthVOModel, DepthVO> {
  std::string_view DescName() const override { return "S_深度表_A.xlsx"; }
};

/// A band of the gold hook.
struct CoinDepthVO : BaseDepthVO {
  static constexpr std::string_view VOName = "CoinDepth";
};

class CoinDepthVOModel : public BaseVOModel<CoinDepthVOModel, CoinDepthVO> {
  std::string_view DescName() const override { return "S_金钩深度表_A.xlsx"; }
};

/// The chance of a drift bottle at one value of the cast counter.
struct DriftVO : BaseVO {
  static constexpr std::string_view VOName = "Drift";

  float chance = 0;

  JSON_RECORD_DERIVED(BaseVO, chance)
};

class DriftVOModel : public BaseVOModel<DriftVOModel, DriftVO> {
  std::string_view DescName() const override { return "P_漂流瓶_A.xlsx"; }
};

/// One species.
struct FishVO : BaseVO {
  static constexpr std::string_view VOName = "Fish";

  std::string name;
  std::string descTxt;
  std::string resourcesId;  ///< Names its icon and its model.
  int gold = 0;             ///< Coins paid for each one caught.
  int diamonds = 0;
  int firstAward = 0;  ///< Paid for the first catch.
  int fishType = 0;
  float speed = 0;
  int layer = 0;  ///< Its home place.

  JSON_RECORD_DERIVED(BaseVO, name, descTxt, resourcesId, gold, diamonds, firstAward, fishType, speed, layer)
};

class FishVOModel : public BaseVOModel<FishVOModel, FishVO> {
  std::string_view DescName() const override { return "Y_鱼表_A.xlsx"; }
};

/// One fishing place; ids count from 1 in map order.
struct MissionVO : BaseVO {
  static constexpr std::string_view VOName = "Mission";

  std::string missionName;
  int unlockDepth = 0;  ///< Metres of line needed to open it.
  int depthMax = 0;     ///< Its deepest point in metres, which caps a cast.
  float boxChance = 0;  ///< That a cast here has a box fish.

  JSON_RECORD_DERIVED(BaseVO, missionName, unlockDepth, depthMax, boxChance)
};

class MissionVOModel : public BaseVOModel<MissionVOModel, MissionVO> {
  std::string_view DescName() const override { return "G_关卡表_A.xlsx"; }
};

/// The contents of a treasure box.
struct RewardBoxVO : BaseVO {
  static constexpr std::string_view VOName = "RewardBox";

  std::string resourcesId;
  std::vector<float> rewardChance;
  int giftMax = 0;

  JSON_RECORD_DERIVED(BaseVO, resourcesId, rewardChance, giftMax)
};

class RewardBoxVOModel : public BaseVOModel<RewardBoxVOModel, RewardBoxVO> {
  std::string_view DescName() const override { return "B_宝箱表_A.xlsx"; }
};

}  // namespace ProjectApp
