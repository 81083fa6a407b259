#pragma once

#include "app/game/world/game_play_world.h"
#include "framework/resources/g_object_pool.h"
#include "platform/audio/audio_source.h"

namespace GamePlay {

/// One cast, from the hook's side: the line drops, the hook sinks with the camera, waits and rises; the
/// player steers it, what it touches on the way up is hooked until the line is full, and at the top the catch
/// flies off.
class FishhookMBehaviour : public Platform::Component {
 public:
  void Init(Handle<GamePlayWorld> world);
  void StartDownFishing();

  // The mermaid's game. An end that comes after its cast does nothing.
  void SetMiniGameFishToHook(Handle<SceneObject> fishGo);
  void StartMiniGameFish();
  void EndMiniGameFish(bool isGetMiniGameFish);

  bool IsFishing() const { return m_isFishing; }
  bool IsRising() const { return m_isFishing && m_isGoingUp; }

  Handle<SceneObject> fishRoot;  ///< Where hooked fish hang.

 private:
  void OnUpdate() override;
  void OnTriggerEnter(SceneObject& other) override;
  void OnTriggerStay(SceneObject& other) override { OnTriggerEnter(other); }

  /// The line hangs this far from the rod.
  void UpdateHookPos(float y);
  // The camera, with the whole line, stands this far below the surface view; going down, the depth shows.
  void UpdateCameraDownPos(float y);
  void UpdateCameraUpPos(float y);
  void OnRopeDownEnd();
  void OnDownEnd();
  void StartUp();
  void StartFullUp();
  void OnUpEnd();
  void OnFishingEnd();

  void HookAddThisFish(const FishEntity& fish);
  void ShowValue(const FishEntity& fish, int value);
  void FlyOff();
  void Straighten(float seconds);

  Tween Run(float from, float to, float seconds, void (FishhookMBehaviour::*apply)(float));
  float Tilt() const;
  /// The fisherman's: the cast and its settings.
  const PropertyComponent& Property() const { return m_world->fishermanEntity->property; }
  float BottomY() const { return kHalfCitySize + static_cast<float>(Property().hookDepth); }

  Handle<GamePlayWorld> m_world;
  Handle<SceneObject> m_camera, m_hookRoot, m_depthText, m_bubbles;
  Handle<SpriteRenderer> m_line;
  Handle<AudioSource> m_reelSound;
  GObjectPool m_splashPool, m_valueTextPool;

  bool m_isFishing = false;
  bool m_isGoingUp = false;
  bool m_isFullFish = false;
  bool m_isFullUp = false;
  bool m_isUpEnd = false;
  bool m_isMiniGame = false;
  bool m_isGetMiniGameFish = false;
  std::optional<float> m_lastPointerX;
  Tween m_normalUpTween, m_miniGameSwing;
  std::vector<Handle<SceneObject>> m_hookFishs;
  std::vector<Tween> m_hookFishAnims;
};

}  // namespace GamePlay
