/*
 * Builds a fishing place as one tree of scene objects and replaces that tree when the map closes
 * on another layer. EnterCity reads the level's depth and hands it on. The water comes first,
 * because building it records the heights at which the lower layers and the floor start.
 * GetDepthType answers from those heights, and the rocks and shoals use it to pick pictures that
 * match the water around them.
 */
#include "app/game/world/city_system.h"

#include "app/shell/preferences/preferences_mgr.h"
#include "framework/util/log_util.h"
#include "framework/util/math_util.h"
#include "platform/assets/object_template.h"
#include "platform/render/world_text.h"
#include "platform/tween/object_tweens.h"

namespace GamePlay {

using TextFormat::Format;

namespace {
constexpr float kDepthSize = 12.8f;  // The height of a water picture.
constexpr int kWaterLayers = 3;
constexpr int kMetresApart = 20;  // Between two depth labels.
}  // namespace

void CitySystem::Init() {
  Listen(UICtrlDispatcher::Instance(), UICtrlMsg::OnMapClose, {this, &CitySystem::OnCityChange});
}

void CitySystem::OnCityChange() {
  // Closing the map on the same place keeps the standing scenery, whose rocks and fish would
  // otherwise be drawn anew at random.
  if (m_levelId != Prefs().Layer()) EnterCity();
}

void CitySystem::EnterCity() {
  constexpr float kWaterBelowDeepest = 10;
  // All scenery hangs below this root, so destroying it clears the old place in one step.
  if (m_root) m_root->Destroy();
  m_root = SceneObject::Create("[city]", world->root);
  m_levelId = Prefs().Layer();
  const int maxDepth = MissionVOModel::Instance().GetVO(m_levelId)->depthMax;
  // Three equal layers share the depth below the city plus 10 spare units. If that comes to 76.8,
  // each share is 25.6 and the stretch is 25.6 / 12.8 = 2. The stretch is positive only while
  // depthMax exceeds kCitySize - 10.
  CreateWater((static_cast<float>(maxDepth) - kCitySize + kWaterBelowDeepest) / kWaterLayers / kDepthSize);
  CreateDepthText(maxDepth);
  CreateRockAndBgFish(maxDepth);
  LogUtil::LogFormat("[CitySystem]levelId: {0} maxDepth: {1}", m_levelId, maxDepth);
}

CitySystem::DepthType CitySystem::GetDepthType(float y) const {
  // A height exactly on a boundary belongs to the lower layer.
  if (y > m_water2DepthStartPosY) return DepthType::Top;
  return y > m_water3DepthStartPosY ? DepthType::Middle : DepthType::Down;
}

Handle<SpriteRenderer> CitySystem::AddSprite(const std::string& path, Handle<SceneObject> parent, Vec2 at,
                                             int sortingOrder) {
  const Handle<SceneObject> object = SceneObject::Create(path.substr(path.rfind('/') + 1), parent);
  object->SetLocalPosition({at, 0});
  const Handle<SpriteRenderer> renderer = object->AddComponent<SpriteRenderer>();
  renderer->SetSprite(world->loader->SyncLoadSprite(path));
  renderer->sortingOrder = sortingOrder;
  return renderer;
}

void CitySystem::CreateWater(float stretchDepthScaleY) {
  constexpr float kSkyHeight = 20;           // The picture's sky stretches, so that a tall screen is filled.
  constexpr float kWaterScaleX = 8.181818f;  // 88 pixels to 720.
  constexpr float kOverlap = 0.1f;           // Each layer reaches this much further into the one above.

  const auto place = AddSprite(Format("Sprite/LevelCity/{0}", m_levelId),
                               SceneObject::Create("cityRoot", m_root), {0, 0}, SortingOrderDef::SeaWater);
  // Read before SetSize changes it: the natural height decides both the shift below and where the
  // water starts.
  const Vec2 size = place->Size();
  place->SetDrawMode(SpriteDrawMode::Sliced);
  place->SetSize({size.x, kSkyHeight});
  // Raises the picture by the height it gained, so its lower edge stays at kHalfCitySize - size.y,
  // where the first layer begins. A picture 8 high grows by 12 and rises by 12.
  place->Object().SetLocalPosition({0, kHalfCitySize + kSkyHeight - size.y, 0});

  std::array<float, kWaterLayers + 1> tops{kHalfCitySize - size.y};
  for (int layer = 1; layer <= kWaterLayers; ++layer) {
    // The upper edge of this layer lies 0.1, 0.2 or 0.3 above the end of the previous one, which
    // leaves no gap between them.
    const float y = tops[layer - 1] + kOverlap * static_cast<float>(layer);
    const auto water = AddSprite(Format("Sprite/Water{0}/water", layer),
                                 SceneObject::Create(Format("water{0}Root", layer), m_root), {0, y},
                                 SortingOrderDef::SeaWater + layer);
    water->Object().SetLocalScale({kWaterScaleX, stretchDepthScaleY, 1});
    tops[layer] = y - water->Size().y * stretchDepthScaleY;
  }
  m_water2DepthStartPosY = tops[1];
  m_water3DepthStartPosY = tops[2];
  m_waterButtomStartDepthPosY = tops[3];
  AddSprite("Sprite/WaterButtom/1", SceneObject::Create("waterButtomRoot", m_root),
            {0, tops[3] + kOverlap * (kWaterLayers + 1)}, SortingOrderDef::SeaWater + kWaterLayers);
}

void CitySystem::CreateDepthText(int maxDepth) {
  m_depthTextRoot = SceneObject::Create("depthTextRoot", m_root);
  m_depthTextRoot->SetLocalPosition({0, -0.18f, 0});
  const Asset<ObjectTemplate> prefab = world->loader->SyncLoadPrefab("Prefab/GamePlay/DepthText");
  // The division drops the remainder and the end is included: a depth of 50 gives 0m, 20m and 40m.
  for (int idx = 0; idx <= maxDepth / kMetresApart; ++idx)
    InstantiateDepthText(idx, world->screenHalfSize.x, *prefab);
}

void CitySystem::InstantiateDepthText(int idx, float posX, const ObjectTemplate& depthTextPrefab) {
  const Handle<SceneObject> label = depthTextPrefab.Instantiate();
  label->SetParent(m_depthTextRoot, false);
  label->SetLocalPosition({posX, -kHalfCitySize - static_cast<float>(idx * kMetresApart), -1});
  label->Find("3DText")->GetComponent<WorldText>()->SetText(Format("{0}m", idx * kMetresApart));
}

Handle<SceneObject> CitySystem::CreateShoal(const std::string& name, float startX) {
  constexpr float kCrossingSeconds = 5;
  const Handle<SceneObject> shoal = SceneObject::Create(name, m_root);
  // At a negative x the scale is 1 and the shoal swims right; at a positive x it is mirrored for
  // the way back.
  const auto faceAwayFrom = [shoal](float x) -> Action {
    return [shoal, x] { shoal->SetLocalScale({x < 0 ? 1 : -1, 1, 1}); };
  };
  shoal->SetLocalPosition({startX, 0, 0});
  faceAwayFrom(startX)();
  Tweens::Sequence(shoal.Get())
      .Append(Tweens::LocalMoveX(shoal, -startX, kCrossingSeconds))
      .AppendCallback(faceAwayFrom(-startX))
      .Append(Tweens::LocalMoveX(shoal, startX, kCrossingSeconds))
      .AppendCallback(faceAwayFrom(startX))
      .SetLoops(Tween::kForever);
  return shoal;
}

void CitySystem::CreateRockAndBgFish(int maxDepth) {
  constexpr int kBandMetres = 12;
  constexpr float kShoalMargin = 4.5f;
  constexpr std::array<std::string_view, 3> kRocks = {"rock_z1", "rock_z2",
                                                      "rock_y1"};  // Drawn for left, left, right.
  using MathUtil::RandomBool, MathUtil::RandomRange;

  const float edge = world->screenHalfSize.x;
  const Handle<SceneObject> rocks = SceneObject::Create("rockRoot", m_root);
  const Handle<SceneObject> firstShoal = CreateShoal("bgFish1RootGo", -edge - kShoalMargin);
  const Handle<SceneObject> secondShoal = CreateShoal("bgFish2RootGo", edge + kShoalMargin);
  const auto pathAt = [this](float y, std::string_view name) {
    // The enum values 1 to 3 double as folder numbers, so Middle leads to Sprite/Water2.
    return Format("Sprite/Water{0}/{1}", static_cast<int>(GetDepthType(y)), name);
  };

  // Even bands get a rock, odd ones a background fish. A depth of 50 makes four bands, so two of
  // each; a depth below 12 makes none.
  for (int band = 0; band < maxDepth / kBandMetres; ++band) {
    const float top = -(kCitySize + static_cast<float>(band * kBandMetres));
    const auto drawHeight = [&] {
      return RandomRange(top, std::max(m_waterButtomStartDepthPosY, top - kBandMetres));
    };
    if (band % 2 == 0) {
      const bool isLeft = RandomBool();
      const std::string_view kind = kRocks[RandomRange(0, static_cast<int>(kRocks.size()))];
      const float y = drawHeight();
      const float x = edge + RandomRange(0.0f, 0.3f);
      const auto rock = AddSprite(pathAt(y, kind), rocks, {isLeft ? -x : x, y}, SortingOrderDef::Rock);
      // Mirrors a rock on the side it was not drawn for: rock_y1 on the left compares true ==
      // true, rock_z1 on the right false == false.
      if (isLeft == (kind == kRocks.back())) rock->Object().SetLocalScale({-1, 1, 1});
    } else {
      const std::string_view kind = RandomBool() ? "fish_b" : "fish_s";
      const int order = RandomBool() ? SortingOrderDef::RockBackBGFish : SortingOrderDef::RockFrontBGFish;
      const float y = drawHeight();
      const Handle<SceneObject> shoal = RandomBool() ? firstShoal : secondShoal;
      AddSprite(pathAt(y, kind), shoal, {RandomRange(-0.5f, 0.5f), y}, order);
    }
  }
}

}  // namespace GamePlay
