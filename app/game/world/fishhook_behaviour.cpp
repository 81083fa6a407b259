/*
 * Runs one cast of the hook from start to finish as a chain of tweens, each starting the next when
 * it completes. The line first pays out to its full length; then rod, line and camera sink
 * together to the bottom. After a wait they climb back, and the line winds in. Fish touched on the
 * climb are copied onto the hook, and a full hook or the end of the mini game swaps the slow climb
 * for a fast one. The flags record the stage, and steering, catching and the mini game's calls are
 * accepted or ignored by them.
 */
#include "app/game/world/fishhook_behaviour.h"

#include "app/game/main/logic_help.h"
#include "app/game/world/fish_system.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/core/timer.h"
#include "framework/presentation/audio_mgr.h"
#include "framework/presentation/camera_mgr.h"
#include "framework/presentation/vibration_helper.h"
#include "framework/util/math_util.h"
#include "platform/core/clock.h"
#include "platform/input/input.h"
#include "platform/render/world_text.h"
#include "platform/tween/object_tweens.h"

namespace GamePlay {

namespace {

constexpr float kHookPosY = 3.016f;                       // The rod's tip below the world's origin.
constexpr float kLineLength = kHalfCitySize + kHookPosY;  // At its longest; from there the camera takes over.
// The camera's depth when the line is fully out, rod offset included. Both long runs begin or end
// here, so the camera does not jump when one stage hands over to the next.
constexpr float kTopY = kLineLength + kHookPosY;
constexpr float kRodX = -1.95f;
constexpr float kMinX = -1, kMaxX = 4;
constexpr float kMinTilt = -3, kMaxTilt = 8.6f;
constexpr float kEffectSeconds = 1;

/// A cast that is too shallow for the formulas has no speed, and takes a short fixed time.
float SecondsFor(float distance, float speed) {
  constexpr float kShallowSeconds = 0.5f;
  return speed > 0 ? distance / speed : kShallowSeconds;
}

void After(float seconds, Action action) {
  TimerUtil::GamePlaySimpleTimer()->AddTimer(seconds, std::move(action));
}

}  // namespace

void FishhookMBehaviour::Init(Handle<GamePlayWorld> world) {
  m_world = world;
  m_camera = &CameraMgr::Instance().mainCamera->Object();
  m_line = Object().GetComponent<SpriteRenderer>();
  m_hookRoot = Object().Find("hookRoot");
  m_depthText = m_hookRoot->Find("3DText");
  fishRoot = m_hookRoot->Find("fishRoot");
  m_bubbles = fishRoot->Find("eff_Bubbles");

  Object().Parent()->SetLocalPosition({kRodX, -kHookPosY, 0});
  m_line->SetSize({m_line->Size().x, 0});
  Object().SetActive(false);
  m_reelSound = AudioMgr::Instance().NewAudioSource();
  AudioMgr::Instance().SetBgmVolume(0.5f);

  m_splashPool.Init(world->loader, "Effect/eff_Spray", &Object(), &Object());
  const Handle<SceneObject> textRoot = SceneObject::Create("[getFishTextRoot]", world->root);
  m_valueTextPool.Init(world->loader, "Prefab/GamePlay/GetFishText", textRoot, textRoot);
}

Tween FishhookMBehaviour::Run(float from, float to, float seconds, void (FishhookMBehaviour::*apply)(float)) {
  // The tween is made on this component and not on Object(). Straighten kills the tweens of
  // Object() right after a Run has started, and the climb has to outlive that.
  return Tweens::Value(this, from, to, seconds, {this, apply});
}

// Down

void FishhookMBehaviour::StartDownFishing() {
  const bool isGoldHook = m_world->fishermanEntity->property.isGoldHook;
  m_isGoingUp = m_isFullFish = m_isFullUp = m_isUpEnd = m_isGetMiniGameFish = false;
  m_isFishing = true;
  // Copied once, so the whole cast keeps to one mode even if the global flag changes meanwhile.
  m_isMiniGame = LogicConst::isMiniGame;
  m_lastPointerX.reset();

  Tweens::KillAllOf(Object());
  Object().SetLocalPosition({0, 0, 0});
  Object().SetLocalRotation(kNoRotation);
  Object().Parent()->SetLocalPosition({kRodX, -kHookPosY, 0});
  Object().SetActive(true);
  m_hookRoot->Find("1")->SetActive(!isGoldHook);
  m_hookRoot->Find("2")->SetActive(isGoldHook);
  m_depthText->SetActive(true);
  m_depthText->GetComponent<WorldText>()->SetText("0m");
  m_bubbles->SetActive(true);
  m_bubbles->SetLocalEuler({-90, 0, 0});

  // The speed of the long descent, used to pay out the line at about the same pace. If 40 units
  // lie below the line's length and downTime is 4, the speed is 10, and a line of 13 would take
  // 1.3 seconds.
  const float speed = (BottomY() - kLineLength) / Property().downTime;
  Run(0, kLineLength, SecondsFor(kLineLength, speed), &FishhookMBehaviour::UpdateHookPos)
      .OnComplete({this, &FishhookMBehaviour::OnRopeDownEnd});
  SendGame(GamePlayMsg::FishingPreStart);
  AudioMgr::Instance().PlayDynamicEffect("gouzirushui");
  AudioMgr::Instance().PlayOnceEffect(m_reelSound, "gouzixiazhui", true);
}

void FishhookMBehaviour::UpdateHookPos(float y) {
  m_line->SetSize({m_line->Size().x, y});
  m_hookRoot->SetLocalPosition({0, -y, 0});
  // The rod hangs kHookPosY below the origin and the hook y below the rod, so the camera stays
  // level with the hook.
  m_camera->SetLocalPosition({0, -(kHookPosY + y), 0});
  const int metres = static_cast<int>(kHookPosY + y - kHalfCitySize);
  if (!m_isGoingUp && metres > 0)
    m_depthText->GetComponent<WorldText>()->SetText(std::to_string(metres) + "m");
}

void FishhookMBehaviour::UpdateCameraDownPos(float y) {
  // The cast to int cuts off the fraction: a final 59.9999 would read 59m, and with the addition
  // it reads 60m.
  constexpr float kRounding = 1e-3f;  // The last step must read the whole depth.
  UpdateCameraUpPos(y);               // The rod stays where it is on the way down too.
  m_depthText->GetComponent<WorldText>()->SetText(
      std::to_string(static_cast<int>(std::abs(y - kHalfCitySize) + kRounding)) + "m");
}

void FishhookMBehaviour::UpdateCameraUpPos(float y) {
  // The line keeps its full length here, so the rod's height of kLineLength - y puts the hook at
  // -y, level with the camera. At kTopY the rod is back at -kHookPosY, its resting place, which is
  // where UpdateHookPos expects it.
  Object().Parent()->SetLocalPosition({kRodX, kLineLength - y, 0});
  m_camera->SetLocalPosition({0, -y, 0});
}

void FishhookMBehaviour::OnRopeDownEnd() {
  // The depth shown carries on without a break: the first stretch ends at twice kHookPosY, or
  // 6.032, shown as 6m, and this one starts from the same value.
  Run(kTopY, BottomY(), Property().downTime, &FishhookMBehaviour::UpdateCameraDownPos)
      .OnComplete({this, &FishhookMBehaviour::OnDownEnd});
}

void FishhookMBehaviour::OnDownEnd() {
  m_bubbles->SetActive(false);
  // No timer is set in the mini game. The hook stays at the bottom until StartMiniGameFish is
  // called.
  if (m_isMiniGame) return SendGame(GamePlayMsg::FishingMiniGameShow);
  After(Property().downEndWaitTime, {this, &FishhookMBehaviour::StartUp});
  SendGame(GamePlayMsg::FishingStart);
}

// Up

void FishhookMBehaviour::StartUp() {
  // From here on OnTriggerEnter accepts fish; on the way down the hook passes through them.
  m_isGoingUp = true;
  m_depthText->SetActive(false);
  const float seconds = SecondsFor(std::abs(BottomY() - kTopY), Property().normalUpSpeed);
  m_normalUpTween = Run(BottomY(), kTopY, seconds, &FishhookMBehaviour::UpdateCameraUpPos)
                        .OnComplete({this, &FishhookMBehaviour::OnUpEnd});
  AudioMgr::Instance().StopOnceEffect(m_reelSound);
}

float FishhookMBehaviour::Tilt() const {
  const float degrees = Object().LocalEuler().z;
  // The angle is read back as 0 to 360, so a tilt of -3 arrives as 357. Left like that, the clamp
  // in OnUpdate would throw the hook over to its largest tilt.
  return degrees > 270 ? degrees - 360 : degrees;
}

void FishhookMBehaviour::OnUpdate() {
  if (!m_isFishing || m_isFullFish || m_isMiniGame || m_isUpEnd) return;
  // Forgetting the last position makes the next frame's step 0, so a new touch elsewhere on the
  // screen does not jerk the hook.
  if (Input::WasPointerPressed() || !Input::IsPointerHeld() || Input::TouchOwner() == InputLayer::UI)
    return m_lastPointerX.reset();
  const float pointerX = Input::PointerPosition().x;
  // A pointer that moves by 30 in a frame of 1/60 second gives a step of 0.5: the hook shifts by
  // 0.5 and tilts by 1 degree, both within their limits.
  const float step = (pointerX - m_lastPointerX.value_or(pointerX)) * std::min(Clock::DeltaTime(), 1.0f);
  m_lastPointerX = pointerX;
  if (step == 0) return;
  Object().SetLocalPosition({std::clamp(Object().LocalPosition().x + step, kMinX, kMaxX), 0, 0});
  Object().SetLocalEuler({0, 0, std::clamp(Tilt() + 2 * step, kMinTilt, kMaxTilt)});
}

void FishhookMBehaviour::OnTriggerEnter(SceneObject& other) {
  if (m_isFullFish || m_isMiniGame || !m_isGoingUp) return;
  const Handle<MonoComponent> mono = other.GetComponent<MonoComponent>();
  const Handle<FishEntity> fish = mono ? mono->entity.As<FishEntity>() : nullptr;
  if (!fish) return;

  FishermanEntity& man = *m_world->fishermanEntity;
  man.fishCount.fishIds.push_back(fish->config.fishConfig->id);
  HookAddThisFish(*fish);
  // This has to follow HookAddThisFish, which reads the fish's sprite, size and position.
  // SetHookGetFish gives that object back to the pool.
  m_world->fishSystem->SetHookGetFish(fish);
  if (man.fishCount.count() >= man.property.fishNumber) {
    StartFullUp();
    m_isFullFish = true;
  }
  SendGame(GamePlayMsg::FishingGet, man.fishCount.count());
}

void FishhookMBehaviour::HookAddThisFish(const FishEntity& fish) {
  constexpr std::array<Vec2, 3> kPlacesOnHook = {{{-0.1f, 0.1f}, {0, 0}, {0.1f, 0.1f}}};
  const Handle<SceneObject> hooked = SceneObject::Create("fish", fishRoot);
  hooked->AddComponent<SpriteRenderer>()->SetSprite(fish.go.spriteRenderer->GetSprite());
  // The count includes the child just created, so each further fish lies 0.1 lower in z than the
  // one before and they do not share a plane.
  const float z = -10 - 0.1f * static_cast<float>(fishRoot->ChildCount() - 1);
  hooked->SetLocalPosition({kPlacesOnHook[MathUtil::RandomIndex(kPlacesOnHook.size())], z});
  hooked->SetLocalEuler({0, 0, 45});
  m_hookFishs.push_back(hooked);
  m_hookFishAnims.push_back(Tweens::LocalRotate(hooked, {0, 0, 135}, Property().fishRotateTime)
                                .SetLoops(Tween::kForever, LoopMode::Yoyo));

  const FishVO& species = *fish.config.fishConfig;
  const bool isCredit = species.fishType == FishType::Credit;
  // Credit is worth nothing once isFullCreditGet is set; then no label appears and nothing is
  // saved. Gold is only shown by this method, whereas credit is also saved at its end.
  const int value = !isCredit ? species.gold : m_world->isFullCreditGet ? 0 : species.diamonds;
  if (value != 0) ShowValue(fish, value);

  const Handle<SceneObject> splash = m_splashPool.Get();
  splash->SetPosition(m_bubbles->Position());
  After(kEffectSeconds, {this, [this, splash] { m_splashPool.Release(splash); }});
  VibrationHelper::PlatformVibrate(15, 1);
  AudioMgr::Instance().PlayDynamicEffect(species.fishType == FishType::Common ? "gouputongyu" : "goujinseyu");
  if (isCredit && value != 0) Prefs().SaveCredit(value, species, "diamonds");
}

void FishhookMBehaviour::ShowValue(const FishEntity& fish, int value) {
  constexpr int kTextOrder = 82;
  const bool isCredit = fish.config.fishConfig->fishType == FishType::Credit;
  const std::string digits = std::to_string(value);
  const Vec3 nose = fish.go.gameObject->Position();
  // Puts the label at three quarters of the picture's width from its left edge, whichever way the
  // fish faces. With a width of 2, a fish facing right has its nose at the right edge, and 2 - 0.5
  // is 1.5; one facing left has it at the left edge, and 0 + 1.5 is the same.
  const float offset =
      fish.go.spriteRenderer->Size().x * (fish.go.gameObject->LocalScale().x < 0 ? 0.75f : -0.25f);

  const Handle<SceneObject> label = m_valueTextPool.Get();
  label->SetPosition({nose.x + offset, nose.y, -30});
  const Handle<WorldText> text = label->Find("Text")->GetComponent<WorldText>();
  text->sortingOrder = kTextOrder;
  text->SetText(digits);
  label->Find("BG")->GetComponent<SpriteRenderer>()->SetSize(
      {0.12f * static_cast<float>(digits.size()) + 0.27f, 0.27f});
  label->Find("Coin")->SetActive(!isCredit);
  label->Find("Credit")->SetActive(isCredit);
  After(kEffectSeconds, {this, [this, label] { m_valueTextPool.Release(label); }});
}

void FishhookMBehaviour::StartFullUp() {
  m_isGoingUp = m_isFullUp = true;
  m_bubbles->SetActive(true);
  m_bubbles->SetLocalEuler({90, 0, 0});
  m_normalUpTween.Kill();
  for (const Tween& swing : m_hookFishAnims)
    swing.SetTimeScale(swing.TimeScale() * Property().fullFishRotateTimeScale);
  // The last fish can also be caught while the line is already winding in. That tween then runs on
  // as it is, since a second climb would move the rod and camera against it.
  if (!m_isUpEnd) {
    // Starts from the camera's present depth, wherever the slow climb was stopped.
    Run(std::abs(m_camera->LocalPosition().y), kTopY, Property().fullUpTime,
        &FishhookMBehaviour::UpdateCameraUpPos)
        .OnComplete({this, &FishhookMBehaviour::OnUpEnd});
    Straighten(Property().fullUpTime + 0.6f * Property().downEndWaitTime);
  }
  AudioMgr::Instance().PlayOnceEffect(m_reelSound, "shouhuiyuxian", true);
}

void FishhookMBehaviour::Straighten(float seconds) {
  // This also ends a swing of the mini game or an earlier straightening, which would pull the hook
  // to another x.
  Tweens::KillAllOf(Object());
  Tweens::LocalMoveX(&Object(), 0, seconds);
  Tweens::LocalRotate(&Object(), {0, 0, 0}, seconds);
}

void FishhookMBehaviour::OnUpEnd() {
  m_isUpEnd = true;
  // After a fast climb the line winds in at a speed taken from fullUpTime, otherwise at the speed
  // of the slow climb.
  const float seconds = SecondsFor(
      kLineLength, m_isFullUp ? (BottomY() - kLineLength) / Property().fullUpTime : Property().normalUpSpeed);
  Run(kLineLength, 0, seconds, &FishhookMBehaviour::UpdateHookPos)
      .OnComplete({this, &FishhookMBehaviour::OnFishingEnd});
  // Takes less time than the winding, so the hook hangs straight before it reaches the rod: 1.2
  // seconds out of 2, for example.
  Straighten(0.6f * seconds);
}

void FishhookMBehaviour::OnFishingEnd() {
  m_isFishing = false;
  m_miniGameSwing.Kill();
  Object().SetActive(false);
  Object().SetLocalRotation(kNoRotation);
  m_camera->SetLocalPosition({0, 0, 0});
  // A mermaid who was not won by now stays behind; her own system lets her go.
  if (m_isMiniGame && !m_isGetMiniGameFish) m_hookFishs.clear();
  FlyOff();

  // A copy, which the delayed messages carry with them, so that they report this catch even if the
  // fisherman's list has changed by then.
  const std::vector<int> fishIds = m_world->fishermanEntity->fishCount.fishIds;
  SendGame(GamePlayMsg::FishingClosedHook, fishIds);
  After(0.7f * Property().getFishMoveTime, {this, [fishIds] {
                                              SendUI(UICtrlMsg::Back2Main);
                                              SendUI(UICtrlMsg::MainUI_Show);
                                              SendGame(GamePlayMsg::FishingEnd, fishIds);
                                            }});
  VibrationHelper::DeviceVibrate();
  After(0.2f, {this, VibrationHelper::DeviceVibrate});
  AudioMgr& audio = AudioMgr::Instance();
  audio.StopOnceEffect(m_reelSound);
  audio.PlayDynamicEffect("gouzichushui");
  if (m_isGetMiniGameFish) audio.PlayDynamicEffect("laotouxiaosheng");
}

void FishhookMBehaviour::FlyOff() {
  constexpr float kSkyY = 103;
  constexpr float kSpread = 7;
  for (const Tween& swing : std::exchange(m_hookFishAnims, {})) swing.Kill();
  const std::vector<Handle<SceneObject>> caught = std::exchange(m_hookFishs, {});
  for (std::size_t i = 0; i < caught.size(); ++i) {
    const Handle<SceneObject> fish = caught[i];
    // Spreads the catch to the right. Three fish get 0, 0.25 and 0.5, so they end at -0.15, 1.6
    // and 3.35 from the hook; a single fish gets 0.5 and goes to 3.35.
    const float share =
        static_cast<float>(caught.size() == 1 ? 1 : i) / static_cast<float>(caught.size() + 1);
    const Vec3 goal{fishRoot->Position().x - 0.15f + kSpread * share, kSkyY, fish->LocalPosition().z};
    // The hook was switched off just before, and a fish left below it would vanish with it.
    fish->SetParent(nullptr);
    fish->SetRotation(kNoRotation);
    Tweens::TurnBy(fish, {0, 0, -360}, Property().getFishRotateTime).SetLoops(Tween::kForever);
    Tweens::Scale(fish, {0.8f, 0.8f, 1}, Property().getFishMoveTime);
    Tweens::Move(fish, goal, Property().getFishMoveTime)
        .SetDelay(2 * Property().getFishRotateTime)
        .SetEase(Ease::OutQuint)
        .OnComplete({fish, &SceneObject::Destroy});
    // The fade needs the SpriteRenderer that HookAddThisFish puts on an ordinary catch. The
    // mermaid did not come that way, so she flies off unfaded.
    if (m_isMiniGame) continue;
    const Handle<SpriteRenderer> picture = fish->GetComponent<SpriteRenderer>();
    Tweens::Value(picture.Get(), 1.0f, 0.6f, Property().getFishMoveTime,
                  [picture](float alpha) { picture->color.a = alpha; });
  }
}

// The mermaid

void FishhookMBehaviour::SetMiniGameFishToHook(Handle<SceneObject> fishGo) {
  fishGo->SetParent(fishRoot);
  // Being in this list is what makes FlyOff carry her away; a lost game just empties it.
  m_hookFishs.push_back(fishGo);
}

void FishhookMBehaviour::StartMiniGameFish() {
  constexpr float kSwingSeconds = 0.5f;
  constexpr float kFarX = 4.73f;
  StartUp();
  const float homeX = Object().LocalPosition().x;
  // The first move takes half the time, then the hook swings between kFarX and its starting x, 0.5
  // seconds each way. The member is set again for the second tween, so that a Kill reaches
  // whichever one is running.
  m_miniGameSwing = Tweens::LocalMoveX(&Object(), kFarX, kSwingSeconds / 2)
                        .OnComplete({this, [this, homeX] {
                                       m_miniGameSwing = Tweens::LocalMoveX(&Object(), homeX, kSwingSeconds)
                                                             .SetLoops(Tween::kForever, LoopMode::Yoyo);
                                     }});
}

void FishhookMBehaviour::EndMiniGameFish(bool isGetMiniGameFish) {
  // Counts only during the slow climb of a mini game. StartFullUp sets m_isFullUp, so a second
  // call changes nothing.
  if (!m_isFishing || !m_isMiniGame || !m_isGoingUp || m_isFullUp) return;
  m_isGetMiniGameFish = isGetMiniGameFish;
  if (!isGetMiniGameFish) m_hookFishs.clear();
  m_miniGameSwing.Kill();
  StartFullUp();
}

}  // namespace GamePlay
