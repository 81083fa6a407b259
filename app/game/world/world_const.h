#pragma once

#include "app/prelude.h"

namespace GamePlay {

// One world unit is one metre of depth. Heights count from the middle of the place's picture.

/// The height of a place's picture. The water begins at its lower edge.
inline constexpr float kCitySize = 14.4f;
/// How far below the world's origin a depth of 0 m lies.
inline constexpr float kHalfCitySize = kCitySize / 2;
/// The height of a water picture before it is stretched.
inline constexpr float kDepthSize = 12.8f;

/// The scale of something that is drawn facing right, when it faces either way.
inline constexpr Vec3 kFacingRight{1, 1, 1};
inline constexpr Vec3 kFacingLeft{-1, 1, 1};

struct EntityType {
  enum : int {
    None = 0,
    Fisherman = 1,
    Fishhook = 2,
    Fish = 4,
    AwardBox = 5,
    DriftBottle = 6,
    MiniGameFish = 7
  };
};

/// Tags of the entities' scene objects.
struct TagType {
  static constexpr char None[] = "None";
  static constexpr char Initiative[] = "Initiative";  ///< The hook.
  static constexpr char Passive[] = "Passive";        ///< What the hook can catch.
  static constexpr char Ignore[] = "Ignore";
};

/// Draw orders, back to front.
struct SortingOrderDef {
  enum : int {
    Button = -100,
    SeaWater = -50,
    RockBackBGFish = -40,
    Rock = -30,
    RockFrontBGFish = -20,
    Fisherman = -10,
    Fish = 0,
    WaterRipple = 10,
    DriftBottle = 20,
    Top = 100,
  };
};

/// The values of `FishVO::fishType`.
struct FishType {
  enum : int { Common = 0, Coin = 1, Credit = 2, Box = 3 };
};

enum class ColliderType { Box = 1, Circle = 2 };

enum class FishingActionType { None = 0, Idle = 1, StartDownHook = 2, Fishing = 3, FullBack = 4, Finish = 5 };

struct Def {
  static constexpr Color VioletColor = Color::FromHex(0xBA37FF);  ///< The glow of credit fish.
};

}  // namespace GamePlay
