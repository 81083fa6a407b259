#pragma once

#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/ui/object_factory.h"
#include "platform/ui/widgets.h"

// A component class gives the game typed fields for the elements of one layout:
//
//   struct com_place : Bound<Gui::Component> {
//     UI_ITEM(com_place, "ui://0z5omkltpy2pb");
//     UI_PAGE(Lock_lock, 0);
//     UI_FIELD(0, Gui::Controller, cont_lock);
//     UI_FIELD(5, Gui::TextField, text_distance);
//   };
//
// The macros exist so that each name is written once and still appears in error messages.

/// `URL`, and `CreateInstance()`, which is null while the package is not loaded. The namespace must have a
/// `kPackageName`.
#define UI_ITEM(Class, url)                                                            \
  static ::Platform::Handle<Class> CreateInstance() {                                  \
    return ::UI::CreateComponent(kPackageName, #Class, &::UI::IsA<Class>).As<Class>(); \
  }                                                                                    \
  static constexpr std::string_view URL = url

// NOLINTBEGIN(bugprone-macro-parentheses): these declare the names that they are given.
/// The index of a controller's page, as a constant and as a property with a trailing underscore.
#define UI_PAGE(page, index)                       \
  static constexpr int page##_() { return index; } \
  static constexpr int page = index

/// A handle to the controller, transition or child at `index`; each of the three counts from 0.
#define UI_FIELD(index, Type, field) ::Platform::Handle<Type> field = Declare(&field, index, #field)
// NOLINTEND(bugprone-macro-parentheses)

namespace UI {

/// One field of a component class, waiting for its element.
struct FieldBinding {
  enum class Space { Controllers, Children, Transitions };

  Space space;
  int index;
  std::string_view name;
  const std::type_info* type;
  void* field;
  bool (*assign)(void* field, Platform::Trackable& element);  ///< False for an element of another kind.
};

/// Throws, naming the component and the field, where the element at a field's index is of another kind or
/// name. A field whose index holds nothing stays null, with a warning.
void BindFields(Gui::Component& component, const Gui::Layout& layout,
                const std::vector<FieldBinding>& fields);

template <class T>
bool IsA(const Gui::Component& component) {
  return dynamic_cast<const T*>(&component) != nullptr;
}

/// Throws when the component comes out as another class, as it does before its binder has run.
Platform::Handle<Gui::Component> CreateComponent(std::string_view package, std::string_view name,
                                                 bool (*isExpectedClass)(const Gui::Component&));

/// The base of a component class; `Base` is the toolkit's component, button or progress bar.
template <class Base>
class Bound : public Base {
 public:
  void ConstructFromLayout(const Gui::Layout& layout) override {
    Base::ConstructFromLayout(layout);
    BindFields(*this, layout, m_fields);
    m_fields = {};
  }

 protected:
  template <class T>
  std::nullptr_t Declare(Platform::Handle<T>* field, int index, std::string_view fieldName) {
    using enum FieldBinding::Space;
    const auto space = std::is_same_v<T, Gui::Controller>   ? Controllers
                       : std::is_same_v<T, Gui::Transition> ? Transitions
                                                            : Children;
    m_fields.push_back({space, index, fieldName, &typeid(T), field, &Assign<T>});
    return nullptr;
  }

 private:
  template <class T>
  static bool Assign(void* field, Platform::Trackable& element) {
    return static_cast<bool>(*static_cast<Platform::Handle<T>*>(field) = dynamic_cast<T*>(&element));
  }

  std::vector<FieldBinding> m_fields;
};

/// The component classes of one package, in the order of their URLs.
template <class... Classes>
struct Binder {
  /// From now on the toolkit builds each of these components as its class.
  static void BindAll() { (Gui::ObjectFactory::Register<Classes>(Classes::URL), ...); }
};

}  // namespace UI
