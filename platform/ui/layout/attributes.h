#pragma once

#include <functional>

#include "platform/ui/layout/source.h"

namespace Gui {

/// Gives the element what the tag's attributes say, other than those that the caller has `handled`.
/// Fails on one that is unknown or means nothing for that kind of element.
void ApplyAttributes(Element& element, const Source& source, const std::vector<std::string_view>& handled);

/// Only the tag's `size` or `inset`, which a container needs before its children are placed.
void ApplySize(Element& element, const Source& source);

inline constexpr Anchor kFillAnchor{.stretch = {1, 1}};

Anchor ReadAnchor(const Source& source, std::string_view attribute);

/// Puts back what was there before a page changed it.
using Undo = std::function<void()>;

/// Applies the attributes of a <when>. The result must not outlive the element.
Undo ApplyPageAttributes(Element& element, const Source& when);

}  // namespace Gui
