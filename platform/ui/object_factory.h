#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/component.h"

namespace Gui {

/// Decides which class a component is built as: the one registered for its URL, wherever the component
/// appears, or else the toolkit's own.
namespace ObjectFactory {

using Creator = Handle<Component> (*)();

/// Holds for the rest of the process, whether or not the package is loaded.
void Register(std::string_view url, Creator creator);

template <class T>
void Register(std::string_view url) {
  Register(url, [] { return Handle<Component>(Create<T>()); });
}

/// In the order in which they were first registered.
std::vector<std::string> RegisteredUrls();

/// Throws when the layout is broken or does not suit its class, and then leaves nothing behind.
Handle<Component> Build(const Layout& layout);

}  // namespace ObjectFactory
}  // namespace Gui
