#include "app/game/effects/effect_mgr.h"

#include "framework/core/app_const.h"
#include "framework/resources/res_mgr.h"
#include "platform/render/particle_system.h"
#include "platform/render/sorting_group.h"
#include "platform/tween/tween.h"

namespace ProjectApp {

namespace {

float DurationOf(const SceneObject& effect) {
  float longest = 0;
  for (const auto& particles : effect.GetComponentsInChildren<ParticleSystem>(true))
    longest = std::max(longest, particles->settings.duration);
  return longest;
}

}  // namespace

Handle<SceneObject> EffectMgr::Take(E_EffectType type, bool isInWorld) {
  constexpr int kWorldOrder = 100;
  std::vector<Handle<SceneObject>>& idle = m_idle[type];
  std::erase(idle, nullptr);
  if (idle.empty())
    idle.push_back(ResMgr::Instance().SyncLoadGameObject(
        type == E_EffectType::eff_Levelup ? "Effect/eff_Levelup" : "Effect/eff_BackGlow"));
  const Handle<SceneObject> effect = idle.back();
  idle.pop_back();
  const Handle<SortingGroup> group = effect->GetOrAddComponent<SortingGroup>();
  group->sortingOrder = kWorldOrder;
  group->SetEnabled(isInWorld);
  effect->SetActive(true);
  return effect;
}

void EffectMgr::Release(E_EffectType type, Handle<SceneObject> effect) {
  if (!effect) return;
  if (!m_effectTrans) m_effectTrans = SceneObject::Create("EffectTrans", AppObjConst::GamePlayGo);
  effect->SetActive(false);
  effect->SetParent(m_effectTrans, false);
  m_idle[type].push_back(effect);
}

void EffectMgr::ShowEffect(E_EffectType effctType, Vec3 postion) {
  const Handle<SceneObject> effect = Take(effctType, true);
  effect->SetPosition(postion);
  Tweens::DelayedCall(this, DurationOf(*effect), [=, this] { Release(effctType, effect); });
}

void EffectMgr::ShowUIEffect(E_EffectType effctType, Handle<Gui::Graph> gGraph, bool isLooping) {
  gGraph->SetContent(Take(effctType, false));
  if (!isLooping)
    Tweens::DelayedCall(this, DurationOf(*gGraph->Content()), [=, this] { StopUIEffect(effctType, gGraph); });
}

void EffectMgr::StopUIEffect(E_EffectType effctType, Handle<Gui::Graph> gGraph) {
  if (!gGraph) return;
  const Handle<SceneObject> effect = gGraph->Content();
  gGraph->SetContent(nullptr);
  Release(effctType, effect);
}

Handle<Gui::Graph> EffectMgr::AddHolder(E_EffectType type, Gui::Component& parent, Vec2 position) {
  const Handle<Gui::Graph> holder = Gui::Create<Gui::Graph>();
  holder->SetTouchable(false);
  holder->SetPosition(position);
  parent.AddChild(holder);
  ShowUIEffect(type, holder, true);
  return holder;
}

void EffectMgr::RemoveHolder(E_EffectType type, Handle<Gui::Graph> holder) {
  StopUIEffect(type, holder);
  if (holder) holder->Dispose();
}

void EffectMgr::ShowUIEffect(E_EffectType effctType, Handle<Gui::Component> parent, Vec2 positon) {
  const Handle<Gui::Graph> holder = AddHolder(effctType, *parent, positon);
  Tweens::DelayedCall(this, DurationOf(*holder->Content()), [=, this] { RemoveHolder(effctType, holder); });
}

void EffectMgr::ShowTweenEffect(E_EffectType effctType, Handle<Gui::Component> parent, Vec2 positon,
                                Vec2 target, float time, Action OnFinish) {
  const Handle<Gui::Graph> holder = AddHolder(effctType, *parent, positon);
  Tweens::Value(this, positon, target, time, {holder, &Gui::Element::SetPosition})
      .SetDelay(1)
      .OnComplete([=, this] {
        RemoveHolder(effctType, holder);
        OnFinish();
      });
}

}  // namespace ProjectApp
