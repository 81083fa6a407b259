/*
 * Turns a <transition> tag into a Timeline of tracks and labels. ReadTransition walks the child
 * tags in order and hands each <tween> or <set> to ReadChange, which reads the shared timing once
 * and resolves the targets. AddTracks then copies that Track for every target and every property
 * attribute present, so one tag can yield many tracks.
 */
#include "platform/ui/layout/transitions.h"

#include <fmt/format.h>

#include "platform/ui/timeline.h"

namespace Gui {
namespace {

using Property = Track::Property;

// Tracks of one tag are added in the order of this table, whatever the order of the attributes in
// the tag.
constexpr std::pair<std::string_view, Property> kProperties[] = {
    {"at", Property::Position},       {"offset", Property::Offset},   {"size", Property::Size},
    {"scale", Property::Scale},       {"alpha", Property::Alpha},     {"color", Property::Color},
    {"rotation", Property::Rotation}, {"visible", Property::Visible},
};

// Every value is packed into a Vec4: visibility as 1 or 0, a colour in all four parts, the rest as
// a pair in the first two. A single number such as alpha "0.5" fills both parts of the pair.
Track::Key ReadKey(std::string_view text, Property property, const Source& source) {
  if (property == Property::Visible) return {Vec4(source.GetBool("visible") ? 1 : 0)};
  if (property != Property::Color) return {Vec4(source.ToPair(text), 0, 0)};
  const Color color = source.ToColor(text);
  return {Vec4(color.r, color.g, color.b, color.a)};
}

/// A group passes on its alpha and visibility by itself; for anything else it stands for its members.
std::vector<Handle<Element>> Affected(const Handle<Element>& target, Property property) {
  const Handle<Group> group = target.As<Group>();
  if (!group || property == Property::Alpha || property == Property::Visible) return {target};
  std::vector<Handle<Element>> members;
  // Members are siblings of the group under the same parent, recognised by their GetGroup(). They
  // are collected once, while the layout is read, so an element that joins the group later gets no
  // track.
  for (int index = 0; index < group->Parent()->ChildCount(); ++index) {
    const Handle<Element> sibling = group->Parent()->GetChildAt(index);
    if (sibling->GetGroup() == group) members.push_back(sibling);
  }
  return members;
}

/// What all tracks of one <tween> or <set> have in common.
Track ReadTiming(const Source& source) {
  Track track;
  track.startTime = source.GetFloat("time", 0);
  // A <set> is a track of zero duration, so it shares all the code for tweens.
  track.duration = source.Name() == "tween" ? source.GetFloat("duration") : 0;
  track.repeat = source.GetInt("repeat", 1);
  track.isYoyo = source.GetBool("yoyo");
  track.startLabel = source.GetString("label", "");
  track.endLabel = source.GetString("end-label", "");
  if (track.duration < 0 || track.repeat < 1)
    source.Fail("a tween runs at least once, for no less than 0 seconds");
  if (source.Has("ease")) {
    const std::optional<Ease> ease = EaseFromName(source.GetString("ease"));
    if (!ease) source.Fail("an ease is written like linear, out-back or in-out-sine");
    track.ease = *ease;
  }
  return track;
}

// `track` is taken by value, so the property and keys written here don't reach the caller's copy,
// which serves the next target.
void AddTracks(Timeline& timeline, Track track, const Handle<Element>& target, const Source& source) {
  for (const auto& [attribute, property] : kProperties) {
    if (!source.Has(attribute)) continue;
    const std::string written = source.GetString(attribute);
    // The keys are views into `written`, which must stay a named variable until both are read.
    // "0,0 > 50,0" gives two keys, "50,0" only the end.
    const std::vector<std::string_view> keys = Split(written, '>');
    if (keys.size() > 2) source.Fail(fmt::format("{} takes \"from > to\" or \"to\"", attribute));
    track.property = property;
    // The same `track` is reused for each attribute, so a missing start has to be reset to
    // nullopt; otherwise the start of the previous attribute would remain.
    track.from = keys.size() == 2 ? std::optional(ReadKey(keys.front(), property, source)) : std::nullopt;
    track.to = ReadKey(keys.back(), property, source);
    for (const Handle<Element>& element : Affected(target, property)) {
      track.target = element;
      timeline.tracks.push_back(track);
    }
  }
}

void ReadChange(Timeline& timeline, const Source& source, const Scope& scope) {
  source.AllowOnly({"target", "time", "stagger", "duration", "ease", "repeat", "yoyo", "label", "end-label",
                    "at", "offset", "size", "scale", "rotation", "alpha", "color", "visible"});
  Track track = ReadTiming(source);
  // The start label is placed before any stagger is added, so it marks the start of the first
  // target.
  if (!track.startLabel.empty()) timeline.labels.push_back({track.startLabel, track.startTime});

  std::vector<Handle<Element>> targets;
  for (const std::string& name : source.GetList("target")) targets.push_back(scope.Find(name, source));
  // Without a target the change applies to the component itself.
  if (targets.empty()) targets.push_back(&scope.component);
  for (std::size_t index = 0; index < targets.size(); ++index) {
    // The delay adds up over the targets: with time 1 and stagger 0.1, three targets start at 1,
    // 1.1 and 1.2.
    if (index > 0) track.startTime += source.GetFloat("stagger", 0);
    AddTracks(timeline, track, targets[index], source);
  }
  // After the loop `track` has the start time of the last target, so the end label includes the
  // whole stagger.
  if (!track.endLabel.empty()) timeline.labels.push_back({track.endLabel, track.EndTime()});
}

}  // namespace

Owned<Transition> ReadTransition(const Source& source, const Scope& scope) {
  source.AllowOnly({"name", "auto", "repeat"});
  Timeline timeline;
  // "forever" is tested first because it is not a number that GetInt could read.
  timeline.rounds =
      source.GetString("repeat", "") == "forever" ? Timeline::kForever : source.GetInt("repeat", 1);
  for (const XmlNode& node : source.Children()) {
    if (node.Name() == "label") {
      node.AllowOnly({"name", "time"});
      timeline.labels.push_back({node.GetString("name"), node.GetFloat("time")});
    } else if (node.Name() == "tween" || node.Name() == "set") {
      ReadChange(timeline, Source(*source.package, node), scope);
    } else {
      node.Fail("a transition holds <tween>, <set> and <label>");
    }
  }
  return Make<Transition>(source.GetString("name"), std::move(timeline));
}

}  // namespace Gui
