#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/element.h"

// Looking at a screen from outside, for tests and tools. A path is steps joined by "/": each the name of a
// descendant, or a number, which is an item of a list and a child's index anywhere else.
namespace Gui {

/// Null when a step leads nowhere; an empty path is `from` itself.
Handle<Element> FindByPath(const Handle<Element>& from, std::string_view path);
/// The path from `ancestor` down to the element, or from the topmost ancestor when that is null.
std::string PathOf(const Handle<Element>& element, const Handle<Element>& ancestor = {});

/// In screen pixels from the top left, as `Stage::HitTest` and the input queue take it.
Vec2 CenterOnScreen(const Element& element);

/// What a text field reads without its markup, or a component's title; empty for anything else.
std::string ShownText(const Handle<Element>& element);
/// The path and text of each text field under `from` that is shown, not empty and not faded out.
std::vector<std::pair<std::string, std::string>> VisibleTexts(const Handle<Element>& from);

}  // namespace Gui
