/*
 * Shows particle effects at a point in the world or inside a screen. `GetEffect` takes a copy from
 * its kind's pool; the caller attaches it, and a delayed call or tween hands it back. A looping
 * effect is noted in `m_loopingEffects` instead, until `StopUIEffect` finds it by its graph.
 * Effects placed in a component also borrow a graph from a second pool. `New` fills both pools, so
 * it must run before anything is shown.
 */
#include "app/game/effects/effect_mgr.h"

#include "framework/core/app_const.h"
#include "framework/resources/res_mgr.h"
#include "platform/tween/tween.h"

namespace ProjectApp {

namespace {

// Indexed by the value of `E_EffectType`, so both must keep the same order: `eff_BackGlow` is 1
// and loads "Effect/eff_BackGlow".
constexpr std::string_view kEffectNames[] = {"eff_Levelup", "eff_BackGlow"};
constexpr Vec2 kHolderSize{100, 100};

}  // namespace

void Effect::Init(const std::string& effectPath) {
  constexpr int kWorldOrder = 100;
  if (gameObject) return;
  path = effectPath;
  gameObject = ResMgr::Instance().SyncLoadGameObject(path);
  particleList = gameObject->GetComponentsInChildren<ParticleSystem>(true);
  gameObject->SetActive(true);
  group = gameObject->GetOrAddComponent<SortingGroup>();
  group->sortingOrder = kWorldOrder;
  // Starts again from zero, as `Init` can run twice on one effect whose object was destroyed.
  // Systems of 0.5, 2 and 1.2 seconds give 2.
  duration = 0;
  for (const Handle<ParticleSystem>& particles : particleList)
    duration = std::max(duration, particles->settings.duration);
}

void EffectMgr::New() {
  m_effectTrans = SceneObject::Create("EffectTrans", AppObjConst::GamePlayGo);
  m_gGraphPool = ObjectPool<Handle<Gui::Graph>>(
      [](Handle<Gui::Graph>& graph) {
        // A graph goes when the screen that it was last shown in is disposed.
        if (graph) return;
        graph = Gui::Create<Gui::Graph>();
        graph->SetTouchable(false);
        graph->SetPivot({0.5f, 0.5f}, true);
      },
      [](Handle<Gui::Graph>& graph) {
        if (graph) graph->SetSize({0, 0});
      });
  for (int kind = 0; kind < std::ssize(kEffectNames); ++kind) {
    m_poolDic.emplace(static_cast<E_EffectType>(kind),
                      ObjectPool<Effect>(
                          [path = std::string(prePath) + std::string(kEffectNames[kind])](Effect& effect) {
                            effect.Init(path);
                            effect.gameObject->SetActive(true);
                          },
                          [this](Effect& effect) {
                            // The object went with its screen, so there is nothing to park; `Init`
                            // loads another at the next use.
                            if (!effect.gameObject) return;
                            // A restart takes the world's root, and this with it.
                            if (!m_effectTrans)
                              m_effectTrans = SceneObject::Create("EffectTrans", AppObjConst::GamePlayGo);
                            effect.gameObject->SetActive(false);
                            effect.gameObject->SetParent(m_effectTrans, false);
                          }));
  }
}

std::shared_ptr<Effect> EffectMgr::GetEffect(E_EffectType type, bool isInWorld) {
  std::shared_ptr<Effect> effect = m_poolDic.at(type).Get();
  // Set at each showing, because the same pooled copy may last have been used the other way.
  effect->group->SetEnabled(isInWorld);
  return effect;
}

void EffectMgr::ShowEffect(E_EffectType effctType, Vec3 postion) {
  const std::shared_ptr<Effect> effect = GetEffect(effctType, true);
  effect->gameObject->SetPosition(postion);
  // The capture shares ownership, so the effect outlives this call until it is released.
  Tweens::DelayedCall(this, effect->duration, [=, this] { m_poolDic.at(effctType).Release(effect); });
}

void EffectMgr::ShowUIEffect(E_EffectType effctType, Handle<Gui::Graph> gGraph, bool isLooping) {
  const std::shared_ptr<Effect> effect = GetEffect(effctType, false);
  gGraph->SetContent(effect->gameObject);
  if (isLooping) {
    // Entries whose graph is gone can no longer be stopped, so they are dropped before the list
    // grows.
    std::erase_if(m_loopingEffects, [](const auto& shown) { return !shown.first; });
    m_loopingEffects.emplace_back(gGraph, effect);
    return;
  }
  Tweens::DelayedCall(this, effect->duration, [=, this] {
    // The screen may have been disposed during the effect, and the object with it.
    if (!effect->gameObject) return;
    m_poolDic.at(effctType).Release(effect);
    if (gGraph) gGraph->SetContent(nullptr);
  });
}

void EffectMgr::StopUIEffect(E_EffectType effctType, Handle<Gui::Graph> gGraph) {
  // The search goes by graph alone; the kind only picks the pool, so it must be the kind that was
  // shown.
  const auto shown =
      std::ranges::find(m_loopingEffects, gGraph, &decltype(m_loopingEffects)::value_type::first);
  // Without a looping effect there is nothing to stop, so a second call does nothing.
  if (!gGraph || shown == m_loopingEffects.end()) return;
  // Copied before the erase, which invalidates `shown` and drops the list's own reference.
  const std::shared_ptr<Effect> effect = shown->second;
  m_loopingEffects.erase(shown);
  gGraph->SetContent(nullptr);
  m_poolDic.at(effctType).Release(effect);
}

// The pivot set at the graph's creation makes `position` its centre: at (200, 300) it covers 150
// to 250 across and 250 to 350 down.
EffectMgr::GraphSlot EffectMgr::AddHolder(const Effect& effect, Gui::Component& parent, Vec2 position) {
  GraphSlot holder = m_gGraphPool.Get();
  Gui::Graph& graph = **holder;
  graph.SetSize(kHolderSize);
  graph.RemoveFromParent();
  parent.AddChild(*holder);
  graph.SetContent(effect.gameObject);
  graph.SetPosition(position);
  return holder;
}

void EffectMgr::ReleaseHolder(E_EffectType type, const std::shared_ptr<Effect>& effect,
                              const GraphSlot& holder) {
  m_poolDic.at(type).Release(effect);
  if (*holder) {
    (*holder)->SetContent(nullptr);
    // Idle, it waits off every screen rather than being walked with its old one in every frame.
    (*holder)->RemoveFromParent();
  }
  // The slot goes back even when its graph is gone; the pool makes a new graph for it when it is
  // next taken.
  m_gGraphPool.Release(holder);
}

void EffectMgr::ShowUIEffect(E_EffectType effctType, Handle<Gui::Component> parent, Vec2 positon) {
  const std::shared_ptr<Effect> effect = GetEffect(effctType, false);
  const GraphSlot holder = AddHolder(*effect, *parent, positon);
  Tweens::DelayedCall(this, effect->duration, [=, this] {
    if (effect->gameObject) ReleaseHolder(effctType, effect, holder);
  });
}

void EffectMgr::ShowTweenEffect(E_EffectType effctType, Handle<Gui::Component> parent, Vec2 positon,
                                Vec2 target, float time, Action OnFinish) {
  const std::shared_ptr<Effect> effect = GetEffect(effctType, false);
  const GraphSlot holder = AddHolder(*effect, *parent, positon);
  // The tween moves the holder, and the effect rides along as its content. The effect's own
  // duration plays no part: with `time` 0.5 it is released after 1.5 seconds.
  Tweens::Value(this, positon, target, time, {*holder, &Gui::Element::SetPosition})
      .SetDelay(1)
      .OnComplete([=, this] {
        ReleaseHolder(effctType, effect, holder);
        // Called last, so that a callback showing another effect can already reuse this one and
        // its holder.
        OnFinish();
      });
}

}  // namespace ProjectApp
