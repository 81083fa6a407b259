/*
 * Turns the elements inside a template's `<object>` into components on a scene object. The table
 * at the end maps each element name to a reader, and the template code calls that reader with the
 * element and the object that is to carry the component. A reader first rejects attributes it does
 * not list, then adds its component and fills it from the rest. Faults surface as XmlError thrown
 * by the node, so readers return nothing.
 */
#include "platform/assets/component_readers.h"

#include "platform/assets/assets.h"
#include "platform/input/collider.h"
#include "platform/input/event_system.h"
#include "platform/render/particle_system.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_text.h"
#include "platform/skeleton/armature.h"
#include "platform/skeleton/track_skeleton.h"

namespace Platform {
namespace {

// Reads `order` and `blend` on behalf of its caller, so a reader that uses it must list both in
// its own `AllowOnly`; otherwise templates that set them are refused before they get here.
template <class T>
Handle<T> AddRenderer(XmlNode element, SceneObject& object) {
  const Handle<T> renderer = object.AddComponent<T>();
  renderer->sortingOrder = element.GetInt("order", 0);
  renderer->material.blend = ReadBlend(element);
  return renderer;
}

void ReadSprite(XmlNode element, SceneObject& object) {
  element.AllowOnly({"src", "order", "blend", "color", "flip-x", "flip-y", "size"});
  const auto renderer = AddRenderer<SpriteRenderer>(element, object);
  renderer->SetSprite(ReadLinked<Sprite>(element, "src"));
  renderer->color = element.GetColor("color", Color::White());
  renderer->SetFlipX(element.GetBool("flip-x"));
  renderer->SetFlipY(element.GetBool("flip-y"));
  // Only an explicit size switches to sliced drawing. A single number serves both axes: size="3"
  // gives 3 by 3.
  if (element.Has("size")) {
    renderer->SetDrawMode(SpriteDrawMode::Sliced);
    renderer->SetSize(element.GetVec2("size"));
  }
}

void ReadText(XmlNode element, SceneObject& object) {
  element.AllowOnly(
      {"order", "blend", "font", "size", "color", "outline", "outline-color", "shadow", "align", "valign"});
  // The fresh style supplies the fallbacks for size, colours, outline and shadow. The font
  // differs: without the attribute `ReadLinked` yields null, which replaces whatever the style
  // held.
  TextStyle style;
  style.font = ReadLinked<Font>(element, "font");
  style.size = element.GetFloat("size", style.size);
  style.color = element.GetColor("color", style.color);
  style.outline = element.GetFloat("outline", style.outline);
  style.outlineColor = element.GetColor("outline-color", style.outlineColor);
  style.shadowOffset = element.GetVec2("shadow", style.shadowOffset);
  style.align = element.GetEnum(
      "align", {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}},
      TextAlign::Center);
  using enum TextVerticalAlign;
  style.verticalAlign =
      element.GetEnum("valign", {{"top", Top}, {"middle", Middle}, {"bottom", Bottom}}, Middle);
  const auto text = AddRenderer<WorldText>(element, object);
  text->SetStyle(style);
  text->SetText(element.Text());
}

// The current range is the fallback, so an absent attribute changes nothing. One number sets both
// ends: life="2" gives a range from 2 to 2, life="1,3" one from 1 to 3.
void ReadRange(XmlNode element, std::string_view attribute, FloatRange& range) {
  const Vec2 ends = element.GetVec2(attribute, {range.min, range.max});
  range = {ends.x, ends.y};
}

void ReadParticleChild(XmlNode child, ParticleSettings& settings) {
  if (child.Name() == "burst") {
    child.AllowOnly({"at", "count"});
    settings.bursts.push_back({child.GetFloat("at", 0), child.GetInt("count")});
  } else if (child.Name() == "key") {
    child.AllowOnly({"at", "size", "color"});
    // One key can feed both lists: at="0.5" size="2" color="#FF0000" adds an entry at 0.5 to each.
    // `at` is required as soon as either value is given.
    if (child.Has("size")) settings.sizeOverLife.push_back({child.GetFloat("at"), child.GetFloat("size")});
    if (child.Has("color")) settings.colorOverLife.push_back({child.GetFloat("at"), child.GetColor("color")});
  } else {
    child.Fail("<particles> holds only <burst> and <key>");
  }
}

void ReadParticles(XmlNode element, SceneObject& object) {
  element.AllowOnly({"src",   "order", "blend",       "duration", "loop",    "prewarm", "autoplay",  "delay",
                     "max",   "rate",  "shape",       "area",     "life",    "speed",   "direction", "size",
                     "angle", "spin",  "face-motion", "colors",   "gravity", "drag"});
  // A reference into the new component: the assignments below act on it directly, and the values
  // it was built with serve as fallbacks where they are passed along.
  ParticleSettings& settings = AddRenderer<ParticleSystem>(element, object)->settings;
  settings.sprite = ReadLinked<Sprite>(element, "src");
  settings.duration = element.GetFloat("duration", settings.duration);
  // These switches ignore the component's own values: when absent, `loop` and `prewarm` become
  // false and `autoplay` becomes true.
  settings.loop = element.GetBool("loop");
  settings.prewarm = element.GetBool("prewarm");
  settings.playOnEnable = element.GetBool("autoplay", true);
  settings.startDelay = element.GetFloat("delay", 0);
  settings.maxParticles = element.GetInt("max", settings.maxParticles);
  settings.rate = element.GetFloat("rate", 0);
  using enum EmitterShape;
  settings.shape =
      element.GetEnum("shape", {{"point", Point}, {"disc", Disc}, {"ring", Ring}, {"box", Box}}, Point);
  settings.shapeSize = element.GetVec2("area", settings.shapeSize);

  ReadRange(element, "life", settings.lifetime);
  ReadRange(element, "speed", settings.speed);
  ReadRange(element, "direction", settings.direction);
  ReadRange(element, "size", settings.size);
  ReadRange(element, "angle", settings.rotation);
  ReadRange(element, "spin", settings.spin);
  settings.faceMotion = element.GetBool("face-motion");
  settings.colors = element.GetColors("colors");
  settings.gravity = element.GetVec2("gravity", settings.gravity);
  settings.drag = element.GetFloat("drag", 0);
  for (const XmlNode child : element.Children()) ReadParticleChild(child, settings);
}

void ReadSortingGroup(XmlNode element, SceneObject& object) {
  element.AllowOnly({"order"});
  object.AddComponent<SortingGroup>()->sortingOrder = element.GetInt("order", 0);
}

// Readers that call this must allow `offset` and `trigger`. Both are set even when absent, to a
// zero offset and false.
template <class T>
Handle<T> AddCollider(XmlNode element, SceneObject& object) {
  const Handle<T> collider = object.AddComponent<T>();
  collider->SetOffset(element.GetVec2("offset", {0, 0}));
  collider->isTrigger = element.GetBool("trigger");
  return collider;
}

void ReadBoxCollider(XmlNode element, SceneObject& object) {
  element.AllowOnly({"size", "offset", "trigger"});
  const auto collider = AddCollider<BoxCollider2D>(element, object);
  if (element.Has("size")) collider->SetSize(element.GetVec2("size"));
}

void ReadCircleCollider(XmlNode element, SceneObject& object) {
  element.AllowOnly({"radius", "offset", "trigger"});
  // Unlike the box's size, the radius has no fallback: a circle without one throws XmlError.
  AddCollider<CircleCollider2D>(element, object)->SetRadius(element.GetFloat("radius"));
}

template <class T>
void ReadSkeleton(XmlNode element, SceneObject& object) {
  element.AllowOnly({"data", "animation", "order", "color"});
  const Handle<T> skeleton = object.AddComponent<T>(ReadLinked<SkeletonData>(element, "data"));
  skeleton->sortingOrder = element.GetInt("order", 0);
  skeleton->color = element.GetColor("color", Color::White());
  if (!element.Has("animation")) return;
  const std::string animation = element.GetString("animation");
  // Checked while the template is read, so that a misspelt name is reported with its file and line
  // before anything tries to play it.
  if (!skeleton->Data().FindAnimation(animation)) element.Fail("the skeleton has no animation " + animation);
  // `if constexpr` discards the branches not taken, so T needs to offer only the call of its own
  // branch. The test holds for TrackSkeleton itself as well as for classes derived from it.
  if constexpr (std::is_base_of_v<TrackSkeleton, T>) {
    skeleton->SetAnimation(0, animation, true);
  } else if constexpr (std::is_same_v<T, Animator>) {
    skeleton->Play(animation, 0, 0);
  } else {
    skeleton->Play(animation, 0);
  }
}

// For components without settings: the empty list makes any attribute an error.
template <class T>
void ReadPlain(XmlNode element, SceneObject& object) {
  element.AllowOnly({});
  object.AddComponent<T>();
}

}  // namespace

BlendMode ReadBlend(XmlNode element) {
  return element.GetEnum("blend", {{"normal", BlendMode::Normal}, {"additive", BlendMode::Additive}},
                         BlendMode::Normal);
}

// Keys must equal the element names exactly. Naming the type in a template reader gives that entry
// its own function to point to.
ComponentReaders PlatformComponentReaders() {
  return {
      {"sprite", ReadSprite},
      {"text", ReadText},
      {"particles", ReadParticles},
      {"sorting-group", ReadSortingGroup},
      {"box-collider", ReadBoxCollider},
      {"circle-collider", ReadCircleCollider},
      {"rigidbody", ReadPlain<Rigidbody2D>},
      {"skeleton", ReadSkeleton<TrackSkeleton>},
      {"ui-skeleton", ReadSkeleton<UiSkeleton>},
      {"armature", ReadSkeleton<Armature>},
      {"animator", ReadSkeleton<Animator>},
      {"event-system", ReadPlain<EventSystem>},
      {"input-module", ReadPlain<PointerInputModule>},
  };
}

}  // namespace Platform
