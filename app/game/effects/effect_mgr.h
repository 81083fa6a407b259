#pragma once

#include <map>

#include "app/prelude.h"
#include "framework/core/singleton.h"
#include "framework/util/object_pool.h"
#include "platform/render/particle_system.h"
#include "platform/render/sorting_group.h"
#include "platform/ui/component.h"
#include "platform/ui/graph.h"

namespace ProjectApp {

/// Named like their templates under "Effect/".
enum class E_EffectType { eff_Levelup, eff_BackGlow };

/// One copy of an effect's template, kept in its kind's pool between showings.
class Effect {
 public:
  /// Makes the copy, unless it has one that still exists.
  void Init(const std::string& path);

  float duration = 0;  ///< Seconds: the longest main duration of its particle systems.
  Handle<SceneObject> gameObject;
  std::vector<Handle<ParticleSystem>> particleList;  ///< Inactive ones too.
  Handle<SortingGroup> group;                        ///< Enabled in the world, where it draws at 100.
  std::string path;
};

/// Plays particle effects in the world or inside a screen. Effects and the graphs that hold them inside a
/// component are pooled, so that a repeated effect loads nothing.
class EffectMgr : public Singleton<EffectMgr> {
 public:
  void ShowEffect(E_EffectType effctType, Vec3 postion);
  /// A looping effect stays until `StopUIEffect`, or goes with the graph.
  void ShowUIEffect(E_EffectType effctType, Handle<Gui::Graph> gGraph, bool isLooping);
  /// Centred on `positon`, in a graph of 100 by 100.
  void ShowUIEffect(E_EffectType effctType, Handle<Gui::Component> parent, Vec2 positon);
  /// After a second the effect travels to `target` in `time` seconds.
  void ShowTweenEffect(E_EffectType effctType, Handle<Gui::Component> parent, Vec2 positon, Vec2 target,
                       float time, Action OnFinish);
  /// Takes the graph's looping effect back into its pool.
  void StopUIEffect(E_EffectType effctType, Handle<Gui::Graph> gGraph);

 protected:
  void New() override;

 private:
  using GraphSlot = std::shared_ptr<Handle<Gui::Graph>>;

  std::shared_ptr<Effect> GetEffect(E_EffectType type, bool isInWorld);
  /// A pooled graph holding the effect, placed in `parent`.
  GraphSlot AddHolder(const Effect& effect, Gui::Component& parent, Vec2 position);
  void ReleaseHolder(E_EffectType type, const std::shared_ptr<Effect>& effect, const GraphSlot& holder);

  static constexpr char prePath[] = "Effect/";
  std::map<E_EffectType, ObjectPool<Effect>> m_poolDic;
  ObjectPool<Handle<Gui::Graph>> m_gGraphPool;
  Handle<SceneObject> m_effectTrans;  ///< Where idle effects wait.
  std::vector<std::pair<Handle<Gui::Graph>, std::shared_ptr<Effect>>> m_loopingEffects;
};

}  // namespace ProjectApp
