/*
 * Turns a skeleton's XML into `SkeletonData` in one pass down the document, then answers lookups
 * by name and samples animation curves. References are resolved to list indices as they are read,
 * against what has been read so far. So a bone must stand above the slots that use it, and bones
 * and slots above the animations that move them. The reader relies on `Fail` not returning, since
 * the lines after it use the value just checked. `ReadAsset` is the way in from the asset system.
 */
#include "platform/skeleton/skeleton_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

#include "platform/assets/component_readers.h"

namespace Platform {
namespace {

using Property = SkeletonAnimation::Property;

// The first match wins when names repeat, so a later bone, slot or animation of the same name
// can't be found by name.
template <class T>
int IndexOf(const std::vector<T>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &T::name);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// Reads one skeleton file into the data.
class Reader {
 public:
  Reader(SkeletonData& data, std::string pictureFolder) : m_data(data), m_folder(std::move(pictureFolder)) {}

  void Read(XmlNode root) {
    root.AllowOnly({"origin"});
    const Vec2 origin = root.GetVec2("origin", {0, 0});
    for (const XmlNode element : root.Children()) {
      if (element.Name() == "bone") {
        ReadBone(element, -1, origin);
      } else if (element.Name() == "slot") {
        ReadSlot(element);
      } else if (element.Name() == "animation") {
        ReadAnimation(element);
      } else {
        element.Fail("a skeleton holds <bone>, <slot> and <animation>");
      }
    }
  }

 private:
  /// One "time:value" or "time:value:ease" of a keys attribute.
  struct KeyText {
    float time;
    std::string value;
    std::string ease;
  };

  // `at` is a place in the file's own coordinates, while the data keeps the offset from the
  // parent. With a parent at 10,20, a child at 15,50 is stored as 5,30. Without `at` the bone sits
  // on its parent, or on the origin if it has none.
  void ReadBone(XmlNode element, int parent, Vec2 parentPlace) {
    element.AllowOnly({"name", "at"});
    const Vec2 place = element.GetVec2("at", parentPlace);
    const int index = static_cast<int>(m_data.bones.size());
    // The bone is added before its children are read, which puts each parent earlier in the list
    // than its children. `m_bonePlaces` grows in step, so one index serves both lists.
    m_data.bones.push_back({element.GetString("name"), parent, place - parentPlace});
    m_bonePlaces.push_back(place);
    for (const XmlNode child : element.Children("bone")) ReadBone(child, index, place);
  }

  void ReadSlot(XmlNode element) {
    element.AllowOnly({"name", "bone", "picture", "at", "angle", "scale", "color", "blend", "hidden"});
    SkeletonData::Slot slot{element.GetString("name", element.GetString("picture", "")), BoneOf(element)};
    slot.paint = {element.GetColor("color", Color::White()), ReadBlend(element)};
    // The slot's own picture goes in before any <attachment>, so it becomes the setup attachment
    // below.
    if (element.Has("picture")) slot.attachments.push_back(ReadAttachment(element, slot.bone));
    for (const XmlNode child : element.Children("attachment")) {
      child.AllowOnly({"name", "skin", "picture", "at", "angle", "scale"});
      SkeletonData::Attachment& attachment = slot.attachments.emplace_back(ReadAttachment(child, slot.bone));
      attachment.name = child.GetString("name", attachment.name);
    }
    if (!slot.attachments.empty() && !element.GetBool("hidden"))
      slot.setupAttachment = slot.attachments[0].name;
    m_data.slots.push_back(std::move(slot));
  }

  // `at` is again in file coordinates and becomes an offset from the bone; left out, the picture
  // sits on the bone itself. A picture name with a slash is used as it stands, one without is
  // looked up in the skeleton's folder.
  SkeletonData::Attachment ReadAttachment(XmlNode element, int bone) const {
    const std::string picture = element.GetString("picture");
    Asset<Sprite> sprite =
        Assets::Load<Sprite>(picture.find('/') == std::string::npos ? m_folder + picture : picture);
    if (!sprite) element.Fail("there is no picture " + picture);
    const Vec2 offset = element.GetVec2("at", m_bonePlaces[bone]) - m_bonePlaces[bone];
    return {picture, element.GetString("skin", ""), std::move(sprite),
            Affine::From(offset, element.GetFloat("angle", 0), element.GetVec2("scale", {1, 1}))};
  }

  void ReadAnimation(XmlNode element) {
    element.AllowOnly({"name", "length", "extends"});
    SkeletonAnimation animation;
    if (element.Has("extends")) {
      const SkeletonAnimation* base = m_data.FindAnimation(element.GetString("extends"));
      if (!base) element.Fail("the animation that this one extends must stand above it");
      // A full copy: what this element adds is appended to the base's curves, switches and cues
      // and replaces none of them. It also has to be a copy because `base` points into the list
      // that grows at the end of this method.
      animation = *base;
    }
    animation.name = element.GetString("name");
    animation.length = element.GetFloat("length", animation.length);
    // Written as a negation so that NaN fails too. `Traverse` divides by the length, and with a
    // length of 0 its cycles would not advance.
    if (!(animation.length > 0)) element.Fail("an animation needs a length above 0");

    for (const XmlNode child : element.Children()) {
      const std::string_view kind = child.Name();
      if (kind == "event" || kind == "sound") {
        // Cues stay in the order of the file, which is the order `Traverse` visits them in within
        // a cycle.
        animation.cues.push_back({child.GetFloat("at"), child.GetString("name"), kind == "sound"});
      } else if (kind == "show") {
        // Here a key's value is an attachment name. "0.5:" has an empty one and hides the slot
        // from 0.5 seconds on.
        for (const KeyText& key : KeysOf(child))
          animation.switches.push_back({key.time, SlotOf(child), key.value});
      } else {
        animation.curves.push_back(ReadCurve(child));
      }
    }
    m_data.animations.push_back(std::move(animation));
  }

  SkeletonAnimation::Curve ReadCurve(XmlNode element) const {
    // The position in this list is cast to `Property`, so the order must match the enum.
    constexpr std::array<std::string_view, 4> kNames = {"move", "rotate", "scale", "fade"};
    const auto name = std::ranges::find(kNames, element.Name());
    if (name == kNames.end())
      element.Fail("an animation holds move, rotate, scale, fade, show, event and sound");
    element.AllowOnly({"bone", "slot", "keys", "ease"});

    const auto property = static_cast<Property>(name - kNames.begin());
    // Files give scale and fade as plain factors with 1 at rest, but curves hold offsets. A scale
    // key of 1.2 is stored as 0.2.
    const float rest = property == Property::Scale || property == Property::Fade ? 1 : 0;
    SkeletonAnimation::Curve curve{property, property == Property::Fade ? SlotOf(element) : BoneOf(element)};
    for (const KeyText& key : KeysOf(element)) {
      // The key's own ease comes first, then the element's, then in-out-sine.
      const auto ease = EaseFromName(key.ease.empty() ? element.GetString("ease", "in-out-sine") : key.ease);
      if (!ease) element.Fail("there is no such ease");
      // "10,-4" sets x and y; a single number serves for both, so a scale of "2" is 2,2 before the
      // rest value is taken off.
      const std::size_t comma = key.value.find(',');
      const float x = Number(element, key.value.substr(0, comma));
      const float y = comma == std::string::npos ? x : Number(element, key.value.substr(comma + 1));
      curve.keys.push_back({key.time, Vec2(x, y) - rest, *ease});
    }
    return curve;
  }

  static std::vector<KeyText> KeysOf(XmlNode element) {
    std::vector<KeyText> keys;
    std::istringstream words(element.GetString("keys"));
    // Keys are split at white space and their fields at colons. The strings are new for each word,
    // so a field left out is empty: for a curve that fails in `Number` if it is the value, and
    // falls back if it is the ease.
    for (std::string word; words >> word;) {
      std::istringstream fields(word);
      std::string time, value, ease;
      std::getline(std::getline(std::getline(fields, time, ':'), value, ':'), ease);
      keys.push_back({Number(element, time), value, ease});
    }
    // Two keys may share a time, which makes the value jump there. `OffsetAt` needs the order for
    // its binary search and at least one key to return.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &KeyText::time))
      element.Fail("keys must run forwards");
    return keys;
  }

  static float Number(XmlNode element, const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "5px" fails, as do an empty text and a leading plus sign.
    if (error != std::errc() || end != text.data() + text.size())
      element.Fail("\"" + text + "\" is no number");
    return value;
  }

  int BoneOf(XmlNode element) const { return Referred(element, "bone", m_data.bones); }
  int SlotOf(XmlNode element) const { return Referred(element, "slot", m_data.slots); }

  template <class T>
  static int Referred(XmlNode element, std::string_view kind, const std::vector<T>& list) {
    const int index = IndexOf(list, element.GetString(kind));
    if (index < 0) element.Fail(fmt::format("there is no {} {}", kind, element.GetString(kind)));
    return index;
  }

  SkeletonData& m_data;
  std::string m_folder;
  std::vector<Vec2> m_bonePlaces;  ///< In the file's own coordinates.
};

}  // namespace

Vec2 SkeletonAnimation::Curve::OffsetAt(float time) const {
  // `next` is the first key strictly after `time`, so `last.time <= time < next->time` and the
  // division below can't be by zero. Before the first key and after the last, the nearest key's
  // offset holds. With linear keys of 0 at 0 s and 10 at 2 s, time 0.5 gives a share of 0.25 and
  // an offset of 2.5.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->offset;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.offset;
  return glm::mix(last.offset, next->offset,
                  Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

SkeletonData::SkeletonData(XmlNode root, const std::string& pictureFolder) {
  Reader(*this, pictureFolder).Read(root);
}

int SkeletonData::FindBone(std::string_view boneName) const { return IndexOf(bones, boneName); }
int SkeletonData::FindSlot(std::string_view slotName) const { return IndexOf(slots, slotName); }

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view animationName) const {
  const int index = IndexOf(animations, animationName);
  return index < 0 ? nullptr : &animations[index];
}

// The reference points into `animations` and `TrackEntry` holds on to it, so that list must not
// change while anything plays.
const SkeletonAnimation& SkeletonData::GetAnimation(std::string_view animationName) const {
  const SkeletonAnimation* animation = FindAnimation(animationName);
  if (!animation) throw std::invalid_argument(fmt::format("The skeleton has no animation {}", animationName));
  return *animation;
}

Asset<SkeletonData> ReadAsset(AssetTag<SkeletonData>, const AssetSource& source, const std::string& path) {
  // For the path "a/b" this reads "a/b.skeleton" and takes pictures from "a/b/".
  const Asset<XmlDocument> document = ReadAsset(AssetTag<XmlDocument>{}, source, path + ".skeleton");
  return document ? std::make_shared<SkeletonData>(document->Root(), path + "/") : nullptr;
}

}  // namespace Platform
