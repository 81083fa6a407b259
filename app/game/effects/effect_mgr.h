#pragma once

#include <map>

#include "app/prelude.h"
#include "framework/core/singleton.h"
#include "platform/ui/component.h"
#include "platform/ui/graph.h"

namespace ProjectApp {

/// Named like their templates under "Effect/".
enum class E_EffectType { eff_Levelup, eff_BackGlow };

/// Plays particle effects in the world or inside a screen, and keeps those that have ended for the next time.
class EffectMgr : public Singleton<EffectMgr> {
 public:
  void ShowEffect(E_EffectType effctType, Vec3 postion);
  /// A looping effect stays until `StopUIEffect`, or goes with the graph.
  void ShowUIEffect(E_EffectType effctType, Handle<Gui::Graph> gGraph, bool isLooping);
  void ShowUIEffect(E_EffectType effctType, Handle<Gui::Component> parent, Vec2 positon);
  /// After a second the effect travels to `target` in `time` seconds.
  void ShowTweenEffect(E_EffectType effctType, Handle<Gui::Component> parent, Vec2 positon, Vec2 target,
                       float time, Action OnFinish);
  /// Takes the graph's effect back into its pool.
  void StopUIEffect(E_EffectType effctType, Handle<Gui::Graph> gGraph);

 private:
  Handle<SceneObject> Take(E_EffectType type, bool isInWorld);
  void Release(E_EffectType type, Handle<SceneObject> effect);
  Handle<Gui::Graph> AddHolder(E_EffectType type, Gui::Component& parent, Vec2 position);
  void RemoveHolder(E_EffectType type, Handle<Gui::Graph> holder);

  std::map<E_EffectType, std::vector<Handle<SceneObject>>> m_idle;
  Handle<SceneObject> m_effectTrans;
};

}  // namespace ProjectApp
