/*
 * Chooses a class for a layout, creates the component and has it construct itself from that
 * layout. A creator registered for the layout's URL comes before the root tag, and any tag other
 * than "button" or "bar" gives a plain Component.
 */
#include "platform/ui/object_factory.h"

#include <map>

#include "platform/core/immortal.h"
#include "platform/ui/button.h"
#include "platform/ui/package.h"
#include "platform/ui/progress_bar.h"

namespace Gui::ObjectFactory {
namespace {

using Creators = std::map<std::string, Creator, std::less<>>;

/// The URLs in the order of their first registration, which is the order of the binders.
std::vector<std::string>& RegistrationOrder() { return Immortal<std::vector<std::string>>(); }

Handle<Component> Construct(const Layout& layout) {
  const Creators& creators = Immortal<Creators>();
  if (const auto registered = creators.find(layout.url); registered != creators.end())
    return registered->second();
  const std::string_view tag = layout.document->Root().Name();
  if (tag == "button") return Create<Button>();
  if (tag == "bar") return Create<ProgressBar>();
  return Create<Component>();
}

}  // namespace

void Register(std::string_view url, Creator creator) {
  // Registering a URL again replaces its creator but keeps its first place in the order, since
  // isNew is true only for a new key.
  const auto [entry, isNew] = Immortal<Creators>().insert_or_assign(std::string(url), creator);
  if (isNew) RegistrationOrder().push_back(entry->first);
}

std::vector<std::string> RegisteredUrls() { return RegistrationOrder(); }

Handle<Component> Build(const Layout& layout) {
  const Handle<Component> component = Construct(layout);
  try {
    component->ConstructFromLayout(layout);
  } catch (const std::exception&) {
    // Whatever was constructed before the failure is disposed before the caller sees the
    // exception.
    component->Dispose();
    throw;
  }
  return component;
}

}  // namespace Gui::ObjectFactory
