/*
 * Turns the attributes of a layout tag into calls on an element. ApplyAll looks up each name in
 * kAttributes, sorts what it finds into table order and runs the entries, each of which receives a
 * Setting: the element, the tag, the attribute's name and perhaps an undo list. For a page change
 * the list is present, entries marked kFixed are refused, and the others note the former value
 * before they write. ApplyPageAttributes packs those notes into one function that replays them
 * backwards. Unknown names, wrong kinds of element and malformed values end in Source::Fail.
 */
#include "platform/ui/layout/attributes.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "platform/render/text_layout.h"
#include "platform/ui/widgets.h"

namespace Gui {
namespace {

/// One attribute of one tag, on its way to an element.
struct Setting {
  std::string String() const { return source.GetString(attribute); }
  float Number() const { return source.GetFloat(attribute); }
  Vec2 Pair() const { return source.GetVec2(attribute); }
  bool Flag() const { return source.GetBool(attribute); }

  template <class T>
  T Word(std::initializer_list<std::pair<std::string_view, T>> words) const {
    return source.GetEnum(attribute, words, T{});
  }

  template <class T>
  T& As() const {
    T* target = dynamic_cast<T*>(&element);
    // Refuse does not return, so the reference below is bound to a real object.
    if (!target) Refuse();
    return *target;
  }

  /// The same setting for a named part of a component.
  Setting Part(std::string_view name) const {
    // The part keeps the source, the attribute's name and the undo list, so errors still name what
    // was written and the change is undone with the rest of the page.
    const Handle<Element> part = As<Component>().FindDescendant(name);
    if (!part) source.Fail(fmt::format("{} needs an element named \"{}\"", attribute, name));
    return {*part, source, attribute, undo};
  }

  /// Notes how to take this change back, when a page makes it.
  template <class F>
  void Remember(F restore) const {
    // Outside a page there is no list, and the former value is dropped.
    if (undo) undo->push_back(std::move(restore));
  }

  template <class T, class Value, class Argument>
  void Change(Value (T::*read)() const, void (T::*write)(Argument),
              const std::remove_cvref_t<Value>& value) const {
    T& target = As<T>();
    // The former value is read before the write and held as a copy, even if the getter returns a
    // reference. The target is held by reference, which is why the undo must not outlive the
    // element.
    Remember([&target, write, former = (target.*read)()] { (target.*write)(former); });
    (target.*write)(value);
  }

  [[noreturn]] void Refuse() const {
    source.Fail(fmt::format("the attribute {} does not apply to this {}", attribute, element.Kind()));
  }

  Element& element;
  const Source& source;
  std::string_view attribute;
  std::vector<Undo>* undo = nullptr;
};

// Placement. Written values are for the design size, so what the anchor has done since is added.

Vec2 ParentSize(const Setting& s) {
  // A topmost element has no parent to measure, so an inset or a "c" is refused there.
  if (!s.element.Parent()) s.Refuse();
  return s.element.Parent()->Size();
}

void MoveTo(const Setting& s, Vec2 position) {
  Element& element = s.element;
  // Keeps the position without the anchor's share, and adds the share of the moment when it is
  // undone. At position 130 with a shift of 30 it notes 100; if the shift has become 50 by then,
  // the element goes back to 150, not 130.
  s.Remember([&element, written = element.Position() - element.AnchorShift()] {
    element.SetPosition(written + element.AnchorShift());
  });
  element.SetPosition(position);
}

void SetSize(const Setting& s) {
  Element& element = s.element;
  // Same scheme as MoveTo, with the anchor's growth in place of its shift.
  s.Remember([&element, written = element.Size() - element.AnchorGrowth()] {
    element.SetSize(written + element.AnchorGrowth());
  });
  // With a growth of 40, a written width of 100 gives 140. Applying the same size twice is
  // harmless, since the growth is added to the written value and not to the present one.
  element.SetSize(s.Pair() + element.AnchorGrowth());
}

void SetInset(const Setting& s) {
  const Source::Margins margins = s.source.GetMargins(s.attribute);
  s.element.SetPosition(margins.start);
  // In a parent 400 wide, margins of 10 and 20 leave a width of 370. The fill anchor set next
  // makes the element stretch with its parent.
  s.element.SetSize(ParentSize(s) - margins.start - margins.end);
  s.element.SetAnchor(kFillAnchor);
}

/// `lead` is how far the written point lies from the element's corner.
void Place(const Setting& s, Vec2 lead) {
  const std::vector<std::string> words = s.source.GetList(s.attribute);
  if (words.size() != 2) s.source.Fail(fmt::format("{} takes x,y", s.attribute));
  Vec2 position{0, 0};
  for (const int axis : {0, 1}) {
    // Each axis is read by itself. In a parent 400 wide, an element 100 wide gets x 150 from "c".
    // This comes from the present sizes, so neither shift nor lead is added. For a `center` of 200
    // the lead is 50, and x is again 150 while the anchor has not shifted.
    position[axis] = words[axis] == "c"
                         ? (ParentSize(s) - s.element.Size())[axis] / 2
                         : s.source.ToNumber(words[axis]) + (s.element.AnchorShift() - lead)[axis];
  }
  MoveTo(s, position);
}

// Content

void SetContent(const Setting& s) {
  // A component has no picture of its own, so the change goes to its descendant named "bg", and
  // fails if there is none.
  if (dynamic_cast<Component*>(&s.element)) return SetContent(s.Part("bg"));
  const PackageItem item = s.source.GetItem(s.attribute);
  if (auto* loader = dynamic_cast<Loader*>(&s.element)) {
    // A loader may have been given a url or a bare sprite, so both are noted; an empty url means
    // that the sprite is the one to put back.
    s.Remember([loader, url = loader->Url(), sprite = loader->GetSprite()] {
      url.empty() ? loader->SetSprite(sprite) : loader->SetUrl(url);
    });
    return item.url.empty() ? loader->SetSprite(item.picture) : loader->SetUrl(item.url);
  }
  if (!item.picture) s.source.Fail(fmt::format("\"{}\" is a component, not a picture", s.String()));
  s.Change(&Image::GetSprite, &Image::SetSprite, item.picture);
}

void SetText(const Setting& s) {
  s.Change(&TextField::Text, &TextField::SetLayoutText, LayoutText(s.String()));
}

void SetColor(const Setting& s) {
  // A component is an Element too and would pass the cast in Change, so it has to be refused
  // first.
  if (dynamic_cast<Component*>(&s.element)) s.Refuse();
  s.Change(&Element::GetColor, &Element::SetColor, s.source.ToColor(s.String()));
}

void SetPage(const Setting& s) {
  // The words below are views into this string, so it has to stay alive as long as they are used.
  const std::string choice = s.String();
  const std::vector<std::string_view> words = Split(choice, ':');
  // In "state:open" the first word names the controller and the last one the page.
  const Handle<Controller> controller = s.As<Component>().GetController(words.front());
  if (!controller) s.source.Fail(fmt::format("there is no controller \"{}\"", words.front()));
  // Holds the controller by handle and notes the index, not the page's name.
  s.Remember([controller, former = controller->SelectedIndex()] { controller->SetSelectedIndex(former); });
  controller->SetSelectedIndex(s.source.ToPage(*controller, words.back()));
}

void SetLine(const Setting& s) {
  const std::vector<std::string> words = s.source.GetList(s.attribute);
  if (words.size() != 2) s.source.Fail("line takes colour,width");
  s.As<Graph>().SetLine(s.source.ToNumber(words[1]), s.source.ToColor(words[0]));
}

void SetFlip(const Setting& s) {
  const auto flip =
      s.Word<std::pair<bool, bool>>({{"x", {true, false}}, {"y", {false, true}}, {"xy", {true, true}}});
  std::tie(s.As<Image>().flipX, s.As<Image>().flipY) = flip;
}

void SetTouch(const Setting& s) {
  const bool blocks = s.Word<bool>({{"off", false}, {"block", true}});
  s.element.SetTouchable(blocks);
  // "off" clears both flags and "block" sets both, so an element that blocks touches is touchable
  // as well.
  s.element.SetBlocksTouches(blocks);
}

// Text

template <class F>
void EditStyle(const Setting& s, F edit) {
  // Works on a copy of the whole style, so attributes of one tag build on each other: `font` and
  // then `outline` leaves both in place. Each undo step likewise restores a whole style, as it was
  // just before its own edit.
  TextStyle style = s.As<TextField>().Style();
  edit(style);
  s.Change(&TextField::Style, &TextField::SetStyle, style);
}

void SetOutline(const Setting& s) {
  const std::vector<std::string> words = s.source.GetList(s.attribute);
  // The single word "none" is tested before the count of words, which would reject it. It sets the
  // width to 0 and leaves the colour as it was.
  if (s.String() == "none") return EditStyle(s, [](TextStyle& style) { style.outline = 0; });
  if (words.size() != 2) s.source.Fail("outline takes colour,width or none");
  EditStyle(s, [&](TextStyle& style) {
    style.outlineColor = s.source.ToColor(words[0]);
    style.outline = s.source.ToNumber(words[1]);
  });
}

void SetShadow(const Setting& s) {
  const std::vector<std::string> words = s.source.GetList(s.attribute);
  // A shadow is turned off by a zero offset; its colour stays in the style.
  if (s.String() == "none") return EditStyle(s, [](TextStyle& style) { style.shadowOffset = {0, 0}; });
  if (words.size() != 3) s.source.Fail("shadow takes colour,x,y or none");
  EditStyle(s, [&](TextStyle& style) {
    style.shadowColor = s.source.ToColor(words[0]);
    style.shadowOffset = {s.source.ToNumber(words[1]), s.source.ToNumber(words[2])};
  });
}

void SetAlign(const Setting& s) {
  using enum TextAlign;
  const auto align = s.Word<TextAlign>({{"left", Left}, {"center", Center}, {"right", Right}});
  EditStyle(s, [&](TextStyle& style) { style.align = align; });
}

void SetVerticalAlign(const Setting& s) {
  using enum TextVerticalAlign;
  const auto align = s.Word<TextVerticalAlign>({{"top", Top}, {"middle", Middle}, {"bottom", Bottom}});
  EditStyle(s, [&](TextStyle& style) { style.verticalAlign = align; });
}

// Declared ahead because SetNamedStyle calls it, while its body needs the table that lists
// SetNamedStyle.
void ApplyAll(Element& element, const Source& source, const std::vector<std::string_view>& handled,
              std::vector<Undo>* undo);

void SetNamedStyle(const Setting& s) {
  const Package::Definition definition = s.source.package->FindDefinition("style", s.String());
  if (!definition.node) s.source.Fail(fmt::format("there is no style \"{}\"", s.String()));
  const Source style(*definition.package, definition.node);
  // Lives until the function returns, and so spans the base styles read below.
  const Source::Nesting nesting(style);
  // The base goes first so that the style's own attributes win. If the base sets font 20 and an
  // outline and the style sets font 30, the text gets font 30 with the outline. The base's name is
  // looked up from the style's own package, which need not be that of the tag.
  if (style.Has("base")) SetNamedStyle({s.element, style, "base", s.undo});
  // Applies the remaining attributes as if they stood on the tag, with the same undo list;
  // anything but a text field is refused.
  ApplyAll(s.As<TextField>(), style, {"name", "base"}, s.undo);
}

// Buttons, bars and loaders

void SetFill(const Setting& s) {
  using enum FillDirection;
  s.As<ProgressBar>().SetDirection(
      s.Word<FillDirection>({{"right", Right}, {"left", Left}, {"up", Up}, {"down", Down}}));
}

void SetLabel(const Setting& s) {
  using enum ProgressBar::Label;
  s.As<ProgressBar>().SetLabel(
      s.Word<ProgressBar::Label>({{"percent", Percent}, {"value", Value}, {"value/max", ValueAndMax}}));
}

void SetFit(const Setting& s) {
  using enum Loader::Fit;
  s.As<Loader>().fit = s.Word<Loader::Fit>({{"contain", Contain}, {"shrink", Shrink}, {"stretch", Stretch}});
}

enum Use { kFixed, kPaged };

struct Attribute {
  std::string_view name;
  Use use;  ///< `kPaged` ones remember what they replace, and so may stand in a <when>.
  void (*apply)(const Setting&);
};

/// In the order they are applied: the size, then what an element without one takes its size from, then the
/// place, which may depend on the size.
constexpr Attribute kAttributes[] = {
    {"size", kPaged, SetSize},
    {"inset", kFixed, SetInset},
    {"style", kPaged, SetNamedStyle},
    {"font", kPaged, [](const Setting& s) { EditStyle(s, [&](TextStyle& t) { t.size = s.Number(); }); }},
    {"leading", kPaged,
     [](const Setting& s) {
       // A multiple of the default line height, not of the present one, so a `leading` of 1.5 over
       // a style that has set its own does not multiply twice.
       EditStyle(s, [&](TextStyle& t) { t.lineHeight = TextStyle().lineHeight * s.Number(); });
     }},
    {"wrap", kPaged, [](const Setting& s) { EditStyle(s, [&](TextStyle& t) { t.wrap = s.Flag(); }); }},
    {"outline", kPaged, SetOutline},
    {"shadow", kPaged, SetShadow},
    {"align", kPaged, SetAlign},
    {"valign", kPaged, SetVerticalAlign},
    {"markup", kPaged,
     [](const Setting& s) { s.Change(&TextField::ReadsMarkup, &TextField::SetReadsMarkup, s.Flag()); }},
    {"text", kPaged, SetText},
    {"src", kPaged, SetContent},
    {"title", kPaged, [](const Setting& s) { SetText(s.Part("title")); }},
    {"icon", kPaged, [](const Setting& s) { SetContent(s.Part("icon")); }},
    {"page", kPaged, SetPage},
    {"color", kPaged, SetColor},
    {"at", kPaged,
     [](const Setting& s) {
       // The written point is the element's corner itself, so nothing is subtracted.
       Place(s, {0, 0});
     }},
    {"center", kPaged,
     [](const Setting& s) { Place(s, (s.element.Size() - s.element.AnchorGrowth()) / 2.0f); }},
    {"anchor", kFixed, [](const Setting& s) { s.element.SetAnchor(ReadAnchor(s.source, s.attribute)); }},
    {"pivot", kFixed, [](const Setting& s) { s.element.SetPivot(s.Pair()); }},
    {"scale", kPaged, [](const Setting& s) { s.Change(&Element::Scale, &Element::SetScale, s.Pair()); }},
    {"rotation", kPaged,
     [](const Setting& s) { s.Change(&Element::Rotation, &Element::SetRotation, s.Number()); }},
    {"alpha", kPaged, [](const Setting& s) { s.Change(&Element::Alpha, &Element::SetAlpha, s.Number()); }},
    {"gray", kPaged, [](const Setting& s) { s.Change(&Element::IsGrayed, &Element::SetGrayed, s.Flag()); }},
    {"enabled", kPaged,
     [](const Setting& s) { s.Change(&Element::IsEnabled, &Element::SetEnabled, s.Flag()); }},
    {"visible", kFixed, [](const Setting& s) { s.element.SetVisible(s.Flag()); }},
    {"touch", kFixed, SetTouch},
    {"clip", kFixed, [](const Setting& s) { s.As<Component>().SetClipsChildren(s.Flag()); }},
    {"flip", kFixed, SetFlip},
    {"blend", kFixed,
     [](const Setting& s) {
       s.As<Image>().isAdditive = s.Word<bool>({{"add", true}});
     }},
    {"fit", kFixed, SetFit},
    {"radius", kFixed, [](const Setting& s) { s.As<Graph>().cornerRadius = s.Number(); }},
    {"line", kFixed, SetLine},
    {"prompt", kFixed, [](const Setting& s) { s.As<TextInput>().SetPrompt(s.String()); }},
    {"max-length", kFixed,
     [](const Setting& s) { s.As<TextInput>().maxLength = s.source.GetInt(s.attribute); }},
    {"toggle", kFixed, [](const Setting& s) { s.As<Button>().isToggle = s.Flag(); }},
    {"selected", kFixed, [](const Setting& s) { s.As<Button>().SetSelected(s.Flag()); }},
    {"press", kFixed, [](const Setting& s) { s.As<Button>().ownDownEffect = s.Number(); }},
    {"silent", kFixed, [](const Setting& s) { s.As<Button>().isSilent = s.Flag(); }},
    {"max", kFixed, [](const Setting& s) { s.As<ProgressBar>().SetMax(s.Number()); }},
    {"value", kFixed, [](const Setting& s) { s.As<ProgressBar>().SetValue(s.Number()); }},
    {"fill", kFixed, SetFill},
    {"label", kFixed, SetLabel},
};

// Gathers and checks the names before it changes anything, so an unknown attribute fails with the
// element as it was. Values are read later, as each entry runs, so a bad one can fail after others
// have been applied.
void ApplyAll(Element& element, const Source& source, const std::vector<std::string_view>& handled,
              std::vector<Undo>* undo) {
  std::vector<const Attribute*> present;
  for (const auto& [name, value] : source.Attributes()) {
    // Handled names are skipped before the lookup, so the caller may use names that the table does
    // not know, such as a list's `item`.
    if (std::ranges::find(handled, name) != handled.end()) continue;
    const Attribute* attribute = std::ranges::find(kAttributes, name, &Attribute::name);
    if (attribute == std::end(kAttributes))
      source.Fail(fmt::format("<{}> has no attribute {}", source.Name(), name));
    if (undo && attribute->use != kPaged) source.Fail(fmt::format("a page cannot change {}", name));
    present.push_back(attribute);
  }
  // The pointers lead into one array, so sorting them gives the table's order whatever the order
  // in the tag. With `center` written before `size`, the size is still set first, and half of the
  // new size is what gets subtracted.
  std::ranges::sort(present);
  for (const Attribute* attribute : present) attribute->apply({element, source, attribute->name, undo});
}

}  // namespace

void ApplyAttributes(Element& element, const Source& source, const std::vector<std::string_view>& handled) {
  ApplyAll(element, source, handled, nullptr);
}

// For containers this runs before the children are made. ApplyAttributes meets the same attribute
// again later and sets it from the written value once more.
void ApplySize(Element& element, const Source& source) {
  if (source.Has("size")) SetSize({element, source, "size"});
  if (source.Has("inset")) SetInset({element, source, "inset"});
}

Undo ApplyPageAttributes(Element& element, const Source& when) {
  std::vector<Undo> steps;
  // `is` holds the condition and not a value for the element, so it is passed as handled.
  ApplyAll(element, when, {"is"}, &steps);
  return [steps = std::move(steps)] {
    // Backwards, because later steps noted what earlier ones had left. If a style takes the font
    // from 20 to 30 and `font` then takes it to 40, the undo goes to 30 and then 20; in the other
    // order it would stop at 30.
    for (const Undo& step : std::views::reverse(steps)) step();
  };
}

Anchor ReadAnchor(const Source& source, std::string_view attribute) {
  // "left" and "top" are empty anchors: they add nothing to the sum but are accepted as words.
  static const std::map<std::string_view, Anchor> kWords = {
      {"left", {}},
      {"center-x", {.move = {0.5f, 0}}},
      {"right", {.move = {1, 0}}},
      {"fill-x", {.stretch = {1, 0}}},
      {"top", {}},
      {"center-y", {.move = {0, 0.5f}}},
      {"bottom", {.move = {0, 1}}},
      {"fill-y", {.stretch = {0, 1}}},
      {"center", {.move = {0.5f, 0.5f}}},
      {"fill", kFillAnchor},
  };
  Anchor anchor;
  const std::string words = source.GetString(attribute);
  for (const std::string_view word : Split(words, ' ')) {
    // These two act on both axes, so a second word would add to an axis already set: "center
    // right" would come to a move of 1.5 across. The comparison with the whole string lets them
    // through when they stand alone.
    if (word != words && (word == "center" || word == "fill")) {
      source.Fail(fmt::format("the anchor {0} stands alone; write {0}-x or {0}-y", word));
    }
    const auto found = kWords.find(word);
    if (found == kWords.end()) source.Fail(fmt::format("\"{}\" is not an anchor", word));
    // Words are summed, so "right center-y" gives a move of (1, 0.5).
    anchor.move += found->second.move;
    anchor.stretch += found->second.stretch;
  }
  return anchor;
}

}  // namespace Gui
