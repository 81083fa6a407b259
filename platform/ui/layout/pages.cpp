/*
 * Makes an element follow the selected pages of controllers. Condition text is parsed into
 * clauses, each a controller with the pages that satisfy it, and one PageLook keeps the conditions
 * and rules of one element. A single refresh action goes into the layoutEffects of the controllers
 * named, and the same action runs once at the end of binding to give the first look. Names are
 * resolved during binding, so the controllers and lists must already exist by then.
 */
#include "platform/ui/layout/pages.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <ranges>

#include "platform/ui/button.h"
#include "platform/ui/layout/attributes.h"
#include "platform/ui/list.h"

namespace Gui {
namespace {

/// "controller:page,page", "selected" or "disabled", perhaps after a "!".
struct Clause {
  Handle<Controller> controller;
  std::vector<int> pages;
  bool isNegated = false;
};

using Condition = std::vector<Clause>;

// Clauses are joined by "and", the pages inside a clause by "or". With pages 0 and 2 and page 2
// selected, the count is 1, so the plain clause holds and its "!" form does not.
bool Holds(const Condition& condition) {
  return std::ranges::all_of(condition, [](const Clause& clause) {
    return (std::ranges::count(clause.pages, clause.controller->SelectedIndex()) > 0) != clause.isNegated;
  });
}

// The search starts at the element itself, so a button's own tag may use "selected"; otherwise the
// nearest enclosing button counts.
Button& ButtonAround(Handle<Element> element, const Source& source) {
  for (; element; element = element->Parent()) {
    if (const Handle<Button> button = element.As<Button>()) return *button;
  }
  source.Fail("only what is in a button can be selected or disabled");
}

// A controller wins over a list of the same name. A list stands for its empty state, so
// "items:empty" holds while the list `items` has no items.
Handle<Controller> FindController(std::string_view name, const Source& source, const Scope& scope) {
  if (const Handle<Controller> controller = scope.component.GetController(name)) return controller;
  const Handle<List> list = scope.component.FindDescendant(name).As<List>();
  if (!list) source.Fail(fmt::format("there is no controller or list \"{}\"", name));
  return list->EmptyState();
}

Clause ReadClause(std::string_view text, Element& element, const Source& source, const Scope& scope) {
  const bool isNegated = text.starts_with('!');
  if (isNegated) text.remove_prefix(1);
  // The clause is met at index 1 of the button's state controller, and "!selected" at any other
  // index.
  if (text == "selected") return {ButtonAround(&element, source).SelectedState(), {1}, isNegated};
  if (text == "disabled") return {ButtonAround(&element, source).DisabledState(), {1}, isNegated};

  const std::vector<std::string_view> halves = Split(text, ':');
  if (halves.size() != 2) source.Fail(fmt::format("\"{}\" is not controller:page", text));
  Clause clause{FindController(halves[0], source, scope), {}, isNegated};
  for (const std::string_view page : Split(halves[1], ',')) {
    clause.pages.push_back(source.ToPage(*clause.controller, page));
  }
  return clause;
}

// Split returns at least one piece, so an empty attribute or a trailing ";" hands ReadClause an
// empty text, which it rejects.
Condition ReadCondition(const std::string& text, Element& element, const Source& source, const Scope& scope) {
  Condition condition;
  for (const std::string_view clause : Split(text, ';'))
    condition.push_back(ReadClause(clause, element, source, scope));
  return condition;
}

/// All that pages do to one element.
struct PageLook {
  struct Rule {
    Condition condition;
    Source when;
    Undo undo = {};  ///< Set while the rule is applied.
  };

  void Refresh(Element& element) {
    if (show) element.SetOnPage(Holds(*show));
    const auto isCurrent = [](const Rule& rule) {
      return Holds(rule.condition) == static_cast<bool>(rule.undo);
    };
    // A rule is current when "its condition holds" equals "it is applied". If that is true of all
    // rules, the element is left untouched.
    if (std::ranges::all_of(rules, isCurrent)) return;
    // One stale rule causes all to be undone, last applied first, so each undo meets the state
    // that its own rule left behind. The rules that hold are then applied in written order.
    for (Rule& rule : std::views::reverse(rules)) {
      // The exchange clears `undo` before the call, so the rule already counts as not applied
      // while its undo runs.
      if (rule.undo) std::exchange(rule.undo, nullptr)();
    }
    for (Rule& rule : rules) {
      if (Holds(rule.condition)) rule.undo = ApplyPageAttributes(element, rule.when);
    }
  }

  std::shared_ptr<const Package> package;  ///< Keeps the rules' tags readable.
  std::optional<Condition> show;
  std::vector<Rule> rules;
};

void BindTab(Element& element, const Source& source, const Scope& scope) {
  auto* button = dynamic_cast<Button*>(&element);
  const Clause tab = ReadClause(source.GetString("tab"), element, source, scope);
  // "tabs:a,b" and "!tabs:a" are refused because MakeTab takes exactly one page.
  if (!button || tab.pages.size() != 1 || tab.isNegated) source.Fail("a tab is a button with one page");
  button->MakeTab(tab.controller, tab.pages.front());
}

}  // namespace

Owned<Controller> ReadController(const Source& source) {
  source.AllowOnly({"name", "pages", "page"});
  if (source.GetList("pages").empty()) source.Fail("a controller needs pages");
  Owned<Controller> controller = Make<Controller>(source.GetString("name"), source.GetList("pages"));
  // A page name can only be resolved by a controller that exists, so this follows the
  // construction.
  if (source.Has("page")) controller->SetSelectedIndex(source.ToPage(*controller, source.GetString("page")));
  return controller;
}

void BindToPages(Element& element, const Source& source, const Scope& scope) {
  if (source.Has("tab")) BindTab(element, source, scope);
  if (!source.Has("show") && !source.Child("when")) return;

  const auto look = std::make_shared<PageLook>();
  look->package = source.package->shared_from_this();
  // The lambda shares ownership of `look`, which keeps the rules alive after this function for as
  // long as a controller holds the action.
  const Action refresh{&element, [look, &element] { look->Refresh(element); }};
  const auto watch = [&](const Source& tag, std::string_view attribute) {
    Condition condition = ReadCondition(tag.GetString(attribute), element, tag, scope);
    for (const Clause& clause : condition) clause.controller->layoutEffects.Add(refresh);
    return condition;
  };

  if (source.Has("show")) look->show = watch(source, "show");
  for (const XmlNode& node : source.Children("when")) {
    const Source when(*source.package, node);
    ApplyPageAttributes(element, when)();  // A fault shows now, not when the page first comes up.
    look->rules.push_back({watch(when, "is"), when});
  }
  // All rules start out unapplied, so this first call applies those whose conditions already hold.
  refresh();
}

}  // namespace Gui
