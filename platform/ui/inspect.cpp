/*
 * Turns paths into elements and elements into paths, and reads the text a screen shows. Follow
 * takes one step down and StepTo writes one, with the same split between list items and child
 * indices, so the two must change together. VisibleTexts walks the tree and labels each text by
 * PathOf, relative to the element it started from.
 */
#include "platform/ui/inspect.h"

#include <charconv>

#include "platform/ui/list.h"
#include "platform/ui/text_field.h"

namespace Gui {
namespace {

Handle<Element> Follow(const Handle<Component>& parent, std::string_view step) {
  if (!parent || step.empty()) return {};
  int number = 0;
  const char* end = step.data() + step.size();
  // A step counts as a number when the digits reach its end: "3" is an index, "3a" a name.
  if (std::from_chars(step.data(), end, number).ptr != end) return parent->FindDescendant(step);
  if (const Handle<List> list = parent.As<List>()) return list->RowOf(number);
  return number >= 0 && number < parent->ChildCount() ? parent->GetChildAt(number) : nullptr;
}

std::string StepTo(const Handle<Element>& child) {
  const Handle<Component> parent = child->Parent();
  if (const Handle<List> list = parent.As<List>()) return std::to_string(list->ItemOf(child));
  // Among siblings that share a name, one that GetChild does not return is written as its index.
  const bool isFoundByName = !child->name.empty() && parent->GetChild(child->name) == child;
  return isFoundByName ? child->name : std::to_string(parent->GetChildIndex(child));
}

void CollectTexts(const Handle<Element>& element, const Handle<Element>& top,
                  std::vector<std::pair<std::string, std::string>>& texts) {
  // Returning here leaves out the whole subtree, so a text inside a hidden or faded parent is not
  // listed.
  if (!element->IsShown() || element->Alpha() <= 0) return;
  if (const Handle<TextField> field = element.As<TextField>(); field && !field->PlainText().empty()) {
    texts.emplace_back(PathOf(element, top), field->PlainText());
  }
  if (const Handle<Component> component = element.As<Component>()) {
    for (int index = 0; index < component->ChildCount(); ++index) {
      CollectTexts(component->GetChildAt(index), top, texts);
    }
  }
}

}  // namespace

Handle<Element> FindByPath(const Handle<Element>& from, std::string_view path) {
  if (path.empty()) return from;
  const std::size_t slash = path.find('/');
  const Handle<Element> next = Follow(from.As<Component>(), path.substr(0, slash));
  // A null `next` ends in null through the first check in Follow. With "a/" the rest is empty,
  // which gives the same element as "a"; "a//b" has an empty step and gives null.
  return slash == std::string_view::npos ? next : FindByPath(next, path.substr(slash + 1));
}

std::string PathOf(const Handle<Element>& element, const Handle<Element>& ancestor) {
  if (element == ancestor || !element->Parent()) return {};
  // The steps above are written first, so the recursion ends at the ancestor or the topmost
  // element, which adds no step itself.
  const std::string above = PathOf(element->Parent(), ancestor);
  return above.empty() ? StepTo(element) : above + '/' + StepTo(element);
}

Vec2 CenterOnScreen(const Element& element) { return element.LocalToScreen(element.Size() / 2.0f); }

std::string ShownText(const Handle<Element>& element) {
  const Handle<Component> component = element.As<Component>();
  const Handle<TextField> field = (component ? component->FindDescendant("title") : element).As<TextField>();
  return field ? field->PlainText() : std::string();
}

std::vector<std::pair<std::string, std::string>> VisibleTexts(const Handle<Element>& from) {
  std::vector<std::pair<std::string, std::string>> texts;
  CollectTexts(from, from, texts);
  return texts;
}

}  // namespace Gui
