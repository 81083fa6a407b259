#pragma once

#include "app/game/world/game_play_world.h"
#include "platform/assets/object_template.h"

namespace GamePlay {

/// Builds the place behind the fish: its picture, three layers of water stretched to its depth, the floor,
/// depth labels, rocks and passing shoals. It builds anew when the map closes on another place.
class CitySystem : public WorldSystem {
 public:
  enum class DepthType { Top = 1, Middle = 2, Down = 3, Buttom = 3 };
  using WorldSystem::WorldSystem;

  void EnterCity();
  /// The layer of water at that local height.
  DepthType GetDepthType(float y) const;

 private:
  void Init() override;
  void OnCityChange();
  void CreateWater(float stretchDepthScaleY);
  void CreateDepthText(int maxDepth);
  void InstantiateDepthText(int idx, float posX, const ObjectTemplate& depthTextPrefab);
  void CreateRockAndBgFish(int maxDepth);
  Handle<SceneObject> CreateShoal(const std::string& name, float startX);
  Handle<SpriteRenderer> AddSprite(const std::string& path, Handle<SceneObject> parent, Vec2 at,
                                   int sortingOrder);

  Handle<SceneObject> m_root;
  Handle<SceneObject> m_depthTextRoot;
  int m_levelId = 0;
  // Local heights at which the lower layers begin.
  float m_water2DepthStartPosY = 0;
  float m_water3DepthStartPosY = 0;
  float m_waterButtomStartDepthPosY = 0;
};

}  // namespace GamePlay
