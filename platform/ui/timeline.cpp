/*
 * Moves one property of one element to where a track has it at a given time. Read and Write carry
 * every property in a Vec4, so Seek can blend them all alike. A track keeps its start value and
 * its done flag during a round, and both must be reset before it can be played again, as
 * Transition::Rewind does. A track whose target is gone does nothing.
 */
#include "platform/ui/timeline.h"

#include <algorithm>

namespace Gui {
namespace {

using Property = Track::Property;

Vec4 Read(const Element& element, Property property) {
  switch (property) {
    case Property::Position: return {element.Position(), 0, 0};
    case Property::Offset: return {element.Offset(), 0, 0};
    case Property::Size: return {element.Size(), 0, 0};
    case Property::Scale: return {element.Scale(), 0, 0};
    case Property::Rotation: return Vec4(element.Rotation());
    case Property::Alpha: return Vec4(element.Alpha());
    case Property::Visible: return Vec4(element.IsVisible() ? 1 : 0);
    case Property::Color: break;
  }
  const Color color = element.GetColor();
  return {color.r, color.g, color.b, color.a};
}

void Write(Element& element, Property property, Vec4 value) {
  switch (property) {
    case Property::Position: return element.SetPosition(Vec2(value));
    case Property::Offset: return element.SetOffset(Vec2(value));
    case Property::Size: return element.SetSize(Vec2(value));
    case Property::Scale: return element.SetScale(Vec2(value));
    case Property::Rotation: return element.SetRotation(value.x);
    case Property::Alpha: return element.SetAlpha(value.x);
    // Any value but exactly 0 shows the element, so a blend from 1 to 0 hides it at the very end.
    case Property::Visible: return element.SetVisible(value.x != 0);
    case Property::Color: return element.SetColor({value.r, value.g, value.b, value.a});
  }
}

// The anchor's adjustment is looked up at each call, so a running track follows a change of it.
// Other properties are taken as written.
Vec4 ValueOf(const Track::Key& key, const Element& element, Property property) {
  if (key.followsAnchor && property == Property::Position)
    return key.value + Vec4(element.AnchorShift(), 0, 0);
  if (key.followsAnchor && property == Property::Size) return key.value + Vec4(element.AnchorGrowth(), 0, 0);
  return key.value;
}

}  // namespace

void Track::ShowStart() {
  if (target && from) Write(*target, property, ValueOf(*from, *target, property));
}

void Track::Seek(float time) {
  if (isDone || time < startTime || !target) return;
  // Read once, before the first write; later reads would return the track's own output.
  if (!startValue) startValue = Read(*target, property);
  // A finished track writes its end once and then leaves the property to later tracks. With a
  // duration of 0 it is done at once, which also avoids the division by zero below.
  isDone = time >= EndTime();

  // With start 1, duration 0.5 and repeat 2, time 1.75 gives 1.5 cycles: cycle 1, share 0.5. At
  // the end, cycles is 2 but cycle is held at 1, so share is a full 1.
  const float cycles = isDone ? static_cast<float>(repeat) : (time - startTime) / duration;
  const int cycle = std::min(static_cast<int>(cycles), repeat - 1);
  const float share = cycles - static_cast<float>(cycle);
  // Odd cycles run backwards under yoyo, so a track with two cycles finishes where it began.
  const float progress = Eased(ease, isYoyo && cycle % 2 == 1 ? 1 - share : share);
  const Vec4 start = from ? ValueOf(*from, *target, property) : *startValue;
  Write(*target, property, glm::mix(start, ValueOf(to, *target, property), progress));
}

}  // namespace Gui
