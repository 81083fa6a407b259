/*
 * Links components to their entities, gives objects a hit box, and passes taps on to the world's
 * input system.
 */
#include "app/game/world/entities.h"

#include "app/game/world/game_play_world.h"
#include "app/game/world/minor_systems.h"
#include "framework/presentation/pointer/pointer_listeners.h"

namespace GamePlay {

Component::Component(Handle<Entity> owner) : entity(owner) { baseEntity = owner; }

void MonoComponent::New(Handle<Entity> owner) {
  // Both handles are set before OnInit, so an override can already reach its entity.
  baseEntity = entity = owner;
  OnInit();
}

void ColliderMonoComponent::OnInit() { Object().GetOrAddComponent<BoxCollider2D>(); }

void InputMonoComponent::OnInit() { BindCom(); }

void InputMonoComponent::BindCom() {
  ClickListener::GetForm2D(*this, true)->onClick = {this, &InputMonoComponent::OnClick};
}

void InputMonoComponent::OnClick(const PointerData& data) {
  // A tap that arrives while no world exists is dropped.
  if (GamePlayWorld::Instance) GamePlayWorld::Instance->inputSystem->ClickEntity(data, *this);
}

}  // namespace GamePlay
