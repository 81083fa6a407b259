/*
 * Builds a component's children, controllers and transitions from its layout in two passes. The
 * first walks the tags, base file before derived file, and for each one creates the element, adds
 * it to its parent, sizes it, fills it and applies its attributes, while noting elements with
 * their sources in m_written. The second, once all the files are read, orders the children, joins
 * groups, binds elements to pages and reads the transitions. One Builder serves the whole chain of
 * base files, so names, indices and notes are shared between them; it is used for a single build.
 */
#include "platform/ui/layout/builder.h"

#include <fmt/format.h>

#include "platform/ui/layout/attributes.h"
#include "platform/ui/layout/pages.h"
#include "platform/ui/layout/transitions.h"
#include "platform/ui/object_factory.h"
#include "platform/ui/stage.h"
#include "platform/ui/widgets.h"

namespace Gui {
namespace {

constexpr int kHighestIndex = 255;

template <class T>
Handle<Element> CreateElement() {
  return Create<T>();
}

/// What each tag makes when it is not an instance of a component.
const std::map<std::string_view, Handle<Element> (*)()> kTags = {
    {"image", CreateElement<Image>},
    {"loader", CreateElement<Loader>},
    {"graph", CreateElement<Graph>},
    {"text", CreateElement<TextField>},
    {"richtext", CreateElement<RichTextField>},
    {"input", CreateElement<TextInput>},
    {"group", CreateElement<Group>},
    {"list", CreateElement<List>},
    {"box", CreateElement<Component>},
    {"button", CreateElement<Button>},
    {"bar", CreateElement<ProgressBar>},
};

// These tags may hold other tags, and their `src` may name a component. On an image or a loader
// `src` stays an ordinary attribute.
bool IsContainerTag(std::string_view tag) {
  return tag == "use" || tag == "box" || tag == "button" || tag == "bar";
}

/// The root tag of a layout that is built as this component.
std::string_view RootTagOf(const Element& component) {
  if (dynamic_cast<const Button*>(&component)) return "button";
  return dynamic_cast<const ProgressBar*>(&component) ? "bar" : "component";
}

void ConfigureList(List& list, const Source& source) {
  using enum List::Flow;
  const PackageItem item = source.GetItem("item");
  // Rows are instances of a component, so a missing item or a bare picture is refused here rather
  // than when the list is filled.
  if (!item.layout) source.Fail("the item of a list is a component");
  const Source::Margins padding = source.GetMargins("padding");
  list.Configure({
      .itemUrl = item.url,
      .flow =
          source.GetEnum<List::Flow>("layout", {{"column", Column}, {"row", Row}, {"grid", Grid}}, Column),
      .gap = source.GetVec2("gap", {0, 0}),
      .paddingStart = padding.start,
      .paddingEnd = padding.end,
      .isCentered = source.GetEnum<bool>("align", {{"center", true}, {"start", false}}, true),
      .scrolls = source.GetBool("scroll", true),
      .isPaged = source.GetBool("paged"),
      .sampleCount = source.GetInt("sample", List::Settings().sampleCount),
  });
}

/// A picture as the `src` of a container is its background, and its size unless the tag has one.
void AddBackground(Component& container, const std::shared_ptr<const Sprite>& picture) {
  const Handle<Image> background = Create<Image>();
  // The `src` attribute looks for this name when it is applied to a component, so a page can
  // exchange the background later.
  background->name = "bg";
  background->SetSprite(picture);
  background->SetAnchor(kFillAnchor);
  // The new image had no size, so SetSprite gave it the picture's. A written `size` or `inset` is
  // applied after this and wins.
  container.SetSize(background->Size());
  container.AddChild(background);
}

/// Builds one component from its file, and from the files that this builds on.
class Builder {
 public:
  explicit Builder(Component& component) : m_scope{component} {}

  void Build(const Layout& layout) {
    AddFile(layout);
    m_scope.component.name = layout.name;
    // Runs after the base files and this one have added their children, since an index may be
    // given in any of them.
    NumberChildren();
    // Conditions, groups and transitions may name what is written after them.
    for (const auto& [element, source] : m_written) {
      if (source.Has("group")) JoinGroup(*element, source);
      BindToPages(*element, source, m_scope);
    }
    for (const Source& source : m_transitions) {
      const Owned<Transition> transition = ReadTransition(source, m_scope);
      m_scope.component.AddTransition(transition);
      // Starts by itself when both the tag and the stage's settings allow it.
      if (source.GetBool("auto") && Stage::Settings().playsAutoTransitions) transition->Play();
    }
  }

 private:
  void AddFile(const Layout& layout) {
    Component& component = m_scope.component;
    const Source root(*layout.package, layout.document->Root());
    const Source::Nesting nesting(root);
    // Checked for base files too, so a button can build on another button but not on a plain
    // component.
    if (root.Name() != RootTagOf(component))
      root.Fail(fmt::format("the root must be <{}>", RootTagOf(component)));
    if (root.Has("src")) {
      const PackageItem base = root.GetItem("src");
      // The base comes first: its children precede this file's, and the size and attributes of
      // this root then override the base's.
      base.layout ? AddFile(*base.layout) : AddBackground(component, base.picture);
    }
    // The size has to stand before the contents are added, because insets, "c" and covering boxes
    // are worked out from the parent's size.
    ApplySize(component, root);
    AddContents(component, root, {});
    Finish(component, root, {"name", "id", "src", "child-anchor"});
  }

  /// The tags inside a container's tag.
  void AddContents(Component& container, const Source& source, Anchor childAnchor) {
    // Replaces the anchor handed down, for the direct children and for the boxes among them that
    // cover this container.
    if (source.Has("child-anchor")) childAnchor = ReadAnchor(source, "child-anchor");
    // Controllers and transitions belong to the component itself. Inside a nested container these
    // tags fall through to AddElement, which fails because no element is made from them.
    const bool isRoot = &container == &m_scope.component;
    for (const XmlNode& node : source.Children()) {
      const Source child(*source.package, node);
      if (isRoot && node.Name() == "controller") {
        container.AddController(ReadController(child));
      } else if (isRoot && node.Name() == "transition") {
        m_transitions.push_back(child);
      } else if (node.Name() == "set") {
        // Changes an element that already exists, looked up from this container, so a <set> has to
        // come after its target. `show` is kept from the attributes, but Finish notes the source,
        // and the second pass can still bind it.
        Finish(*Scope{container}.Find(child.GetString("target"), child), child, {"target", "show"});
      } else if (node.Name() != "when") {
        AddElement(container, child, childAnchor);
      }
    }
  }

  void AddElement(Component& parent, const Source& source, Anchor anchor) {
    const std::string_view tag = source.Name();
    const bool isContainer = IsContainerTag(tag);
    const PackageItem item = isContainer && source.Has("src") ? source.GetItem("src") : PackageItem();
    const Handle<Element> element = Instantiate(source, item);
    // Added before anything is sized or placed: covering boxes, insets and "c" read the parent's
    // size, and Enrol checks who the parent is.
    parent.AddChild(element);
    // The inherited anchor is only a default; an `anchor` on the tag is applied later, in Finish.
    element->SetAnchor(anchor);
    Enrol(element, source);

    std::vector<std::string_view> handled = {"name", "index", "show", "group", "tab"};
    if (isContainer) {
      FillContainer(*element.As<Component>(), source, item, anchor);
      handled.insert(handled.end(), {"src", "child-anchor"});
    } else {
      FillLeaf(element, source);
    }
    if (tag == "list") {
      handled.insert(handled.end(),
                     {"item", "layout", "gap", "padding", "align", "scroll", "paged", "sample"});
    }
    Finish(*element, source, handled);
  }

  static Handle<Element> Instantiate(const Source& source, const PackageItem& item) {
    const std::string_view tag = source.Name();
    if (item.layout) {
      const std::string_view rootTag = item.layout->document->Root().Name();
      // <use> accepts a component with any root, while <button> and <bar> insist on their own
      // kind, as attributes such as `toggle` or `max` need it.
      if ((tag == "button" || tag == "bar") && rootTag != tag) {
        source.Fail(fmt::format("{} is not a <{}>", item.layout->name, tag));
      }
      return ObjectFactory::Build(*item.layout);
    }
    if (tag == "use" && !item) source.Fail("<use> needs a src");
    // A <use> that gets this far has a picture for its `src`: it becomes a plain box, and
    // FillContainer adds the picture as background.
    const auto known = kTags.find(tag == "use" ? "box" : tag);
    if (known == kTags.end()) source.Fail(fmt::format("<{}> cannot stand here", tag));
    return known->second();
  }

  void Enrol(const Handle<Element>& element, const Source& source) {
    element->name = source.GetString("name", "");
    if (!element->name.empty()) m_scope.named.emplace(element->name, element);
    if (!source.Has("index")) return;
    const int index = source.GetInt("index");
    // Indices order the children of the component, so a deeper element has no place in that order.
    if (element->Parent().Get() != &m_scope.component)
      source.Fail("only a child of the root can have an index");
    if (index < 0 || index > kHighestIndex)
      source.Fail(fmt::format("an index runs from 0 to {}", kHighestIndex));
    // The map is shared with the base files, so a derived file cannot take an index that its base
    // has used.
    if (!m_indexed.emplace(index, element).second) source.Fail(fmt::format("the index {} is taken", index));
  }

  void FillContainer(Component& container, const Source& source, const PackageItem& item, Anchor inherited) {
    if (item.picture) AddBackground(container, item.picture);
    // A container with no `src`, `size` or `inset` is a mere wrapper: it takes the parent's size
    // and fills it, and its children get the anchor they would have had without it. One with a
    // size of its own starts its children from an empty anchor.
    const bool coversParent = !item && !source.Has("size") && !source.Has("inset");
    if (coversParent) {
      container.SetSize(container.Parent()->Size());
      container.SetAnchor(kFillAnchor);
    }
    // After the background and the covering size, so that a written size replaces the picture's,
    // and before the children, who depend on it.
    ApplySize(container, source);
    AddContents(container, source, coversParent ? inherited : Anchor());
  }

  static void FillLeaf(const Handle<Element>& element, const Source& source) {
    // The counts differ as soon as one child tag is something other than <when>.
    if (source.Children().size() != source.Children("when").size()) {
      source.Fail(fmt::format("<{}> holds no tags but <when>", source.Name()));
    }
    ApplySize(*element, source);
    // The text between the tags goes in first; a `text` attribute, applied in Finish, replaces it.
    if (const Handle<TextField> field = element.As<TextField>())
      field->SetLayoutText(LayoutText(source.Text()));
    if (const Handle<List> list = element.As<List>()) ConfigureList(*list, source);
  }

  void Finish(Element& element, const Source& source, const std::vector<std::string_view>& handled) {
    ApplyAttributes(element, source, handled);
    // Waits until the bar's parts, size, maximum and value are all in place.
    if (auto* bar = dynamic_cast<ProgressBar*>(&element)) bar->Refresh();
    // Keeps the source with the element for the second pass. A <set> adds a second entry for its
    // target, so one element may be bound from several tags.
    m_written.emplace_back(&element, source);
  }

  void JoinGroup(Element& element, const Source& source) const {
    const Handle<Group> group = m_scope.Find(source.GetString("group"), source).As<Group>();
    // A group from another container is refused even when the name is found.
    if (!group || group->Parent() != element.Parent()) source.Fail("group must name a sibling <group>");
    if (dynamic_cast<Group*>(&element)) source.Fail("a group cannot be in a group");
    element.SetGroup(group);
  }

  /// Puts each child that has an index there, the others in the gaps, and empty elements in the gaps left.
  void NumberChildren() {
    Component& component = m_scope.component;
    std::vector<Handle<Element>> order;
    for (int index = 0; index < component.ChildCount(); ++index) order.push_back(component.GetChildAt(index));
    // Indexed children are taken out first, so the others close up in the order they were written.
    for (const auto& [index, element] : m_indexed) std::erase(order, element);
    // The map runs from the lowest index up, so an insertion cannot shift a child placed before
    // it. Take a, b and c, where c has index 1: a and b remain, and c goes between them. With
    // index 4, two empty elements follow a and b, and c comes fifth.
    for (const auto& [index, element] : m_indexed) {
      while (std::ssize(order) < index) {
        order.push_back(Create<Element>());
        component.AddChild(order.back());
      }
      order.insert(order.begin() + index, element);
    }
    // By now `order` holds all the children, the empty ones included.
    component.SetChildIndices(order);
  }

  Scope m_scope;
  std::map<int, Handle<Element>> m_indexed;
  std::vector<std::pair<Handle<Element>, Source>> m_written;
  std::vector<Source> m_transitions;
};

}  // namespace

void BuildFromLayout(Component& component, const Layout& layout) { Builder(component).Build(layout); }

}  // namespace Gui
