#include "app/game/world/entities.h"

#include "app/game/world/game_play_world.h"
#include "app/game/world/minor_systems.h"
#include "framework/presentation/pointer/pointer_listeners.h"

namespace GamePlay {

Component::Component(Handle<Entity> owner) : entity(owner) { baseEntity = owner; }

void MonoComponent::New(Handle<Entity> owner) {
  baseEntity = entity = owner;
  OnInit();
}

void ColliderMonoComponent::OnInit() { Object().GetOrAddComponent<BoxCollider2D>(); }

void InputMonoComponent::OnInit() {
  ClickListener::GetForm2D(*this, true)->onClick = {
      this, [this] {
        if (GamePlayWorld::Instance) GamePlayWorld::Instance->inputSystem->ClickEntity(*this);
      }};
}

FishEntity::FishEntity(VORef<FishVO> fishConfig)
    : Entity(EntityType::Fish, GetFishAssetPath(*fishConfig), TagType::Passive, SortingOrderDef::Fish),
      config(this, fishConfig) {}

std::string GetFishAssetPath(const FishVO& fish) {
  switch (fish.fishType) {
    case FishType::Common: return "Atlas/CommonFish/" + fish.resourcesId;
    case FishType::Coin: return "Atlas/GoldenFish/" + fish.resourcesId;
    case FishType::Credit: return "Atlas/DiamondFish/" + fish.resourcesId;
    case FishType::Box: return "Atlas/BoxFish/" + fish.resourcesId;
    default: return {};
  }
}

}  // namespace GamePlay
