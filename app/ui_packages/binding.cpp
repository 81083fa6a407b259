/*
 * Fills the typed fields of component classes and creates components by name. While a component is
 * built, BindFields walks its declared fields, Fetch looks up what the layout has at each index,
 * and the field's own assign function casts and stores it. CreateComponent covers the other end
 * and checks that the toolkit built the class that the caller asked for. A wrong element or class
 * throws, while an empty index logs a warning and binding goes on.
 */
#include "app/ui_packages/binding.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/type_name.h"
#include "platform/ui/package.h"

namespace UI {
namespace {

/// What a layout holds at a field's index.
struct Found {
  // Borrowed from the component, which has to outlive this; null means that the index holds
  // nothing.
  Platform::Trackable* object = nullptr;
  std::string_view kind = {};
  std::string_view name = {};
};

Found Fetch(const Gui::Component& component, const FieldBinding& field) {
  using enum FieldBinding::Space;
  // An index past the end passes none of the three tests and reaches the empty result.
  if (field.space == Controllers && field.index < component.ControllerCount()) {
    const auto controller = component.GetControllerAt(field.index);
    return {controller.Get(), "controller", controller->name};
  }
  if (field.space == Transitions && field.index < component.TransitionCount()) {
    const auto transition = component.GetTransitionAt(field.index);
    return {transition.Get(), "transition", transition->name};
  }
  if (field.space == Children && field.index < component.ChildCount()) {
    const auto child = component.GetChildAt(field.index);
    return {child.Get(), child->Kind(), child->name};
  }
  return {};
}

}  // namespace

void BindFields(Gui::Component& component, const Gui::Layout& layout,
                const std::vector<FieldBinding>& fields) {
  for (const FieldBinding& field : fields) {
    const Found found = Fetch(component, field);
    if (!found.object) {
      Platform::Log::Warning(fmt::format("{}/{}: {} has nothing at index {} and stays null",
                                         layout.package->Name(), layout.name, field.name, field.index));
      continue;
    }
    // Elements of one kind are told apart by name only: a field whose index points at a sibling of its own
    // kind would otherwise show, say, the distance in the coin text without any error.
    if (found.name == field.name && field.assign(field.field, *found.object)) continue;
    throw std::runtime_error(fmt::format(
        "{}/{}: {} must be a {} at index {}, where the layout has the {} \"{}\"", layout.package->Name(),
        layout.name, field.name, Platform::TypeName(*field.type), field.index, found.kind, found.name));
  }
}

Platform::Handle<Gui::Component> CreateComponent(std::string_view package, std::string_view name,
                                                 bool (*isExpectedClass)(const Gui::Component&)) {
  const Platform::Handle<Gui::Component> component = Gui::Package::CreateObject(package, name);
  // Null goes back to the caller as it is, so a package that is not loaded gives a null handle and
  // not an exception.
  if (!component || isExpectedClass(*component)) return component;
  // Disposed here because no caller gets the component once the exception leaves.
  component->Dispose();
  throw std::runtime_error(fmt::format("{}/{} was not built as its own class", package, name));
}

}  // namespace UI
