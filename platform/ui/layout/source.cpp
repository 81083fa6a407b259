/*
 * Turns the text of layout tags into numbers, pairs, colours, pages, package items and elements.
 * Split and LayoutText clean up raw text, and the Source readers build on them and on each other,
 * as ToPair does on Split and ToNumber. Names that resolve to nothing end in Fail on the tag that
 * used them.
 */
#include "platform/ui/layout/source.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Gui {
namespace {

constexpr int kDeepestNesting = 32;
constexpr std::string_view kBlanks = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
  // For text of blanks only, the search gives npos and min() cuts that to the size, leaving an
  // empty view. On the next line npos + 1 wraps to 0, which is empty again.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // The "<=" yields a last empty piece for "a," and one empty piece for empty text. The result
  // therefore has at least one element, and callers use front() and back() unchecked. The pieces
  // are views, so the text must outlive them.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    pieces.push_back(Trimmed(text.substr(start, end - start)));
    start = end + 1;
  }
  return pieces;
}

std::string LayoutText(std::string_view written) {
  std::string text;
  for (const char character : Trimmed(written)) {
    // A backslash followed by "n" becomes a line end and swallows the blanks on both sides: "a \n
    // b" gives "a", a line end and "b". A real line end in the file is just a blank.
    if (character == 'n' && text.ends_with('\\')) {
      text.pop_back();
      if (text.ends_with(' ')) text.pop_back();
      text += '\n';
    } else if (kBlanks.find(character) == std::string_view::npos) {
      text += character;
    } else if (!text.ends_with(' ') && !text.ends_with('\n')) {
      text += ' ';
    }
  }
  return text;
}

float Source::ToNumber(std::string_view text) const {
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up: "12px" stops at "p" and fails, as does an empty text.
  if (error != std::errc() || end != text.data() + text.size())
    Fail(fmt::format("\"{}\" is not a number", text));
  return number;
}

Vec2 Source::ToPair(std::string_view text) const {
  const std::vector<std::string_view> numbers = Split(text, ',');
  if (numbers.size() > 2) Fail(fmt::format("\"{}\" is not a pair of numbers", text));
  // With one number, front() and back() are the same piece, so "5" gives (5, 5).
  return {ToNumber(numbers.front()), ToNumber(numbers.back())};
}

Color Source::ToColor(std::string_view text) const {
  if (text.starts_with('#')) return ParseColor("color", std::string(text));
  const Package::Definition definition = package->FindDefinition("color", text);
  if (!definition.node) Fail(fmt::format("there is no colour \"{}\"", text));
  return definition.node.GetColor("value");
}

int Source::ToPage(const Controller& controller, std::string_view text) const {
  // Names go first, so a page named "2" wins over the page at index 2.
  if (const int named = controller.IndexOf(text); named >= 0) return named;
  for (int page = 0; page < controller.PageCount(); ++page) {
    if (text == std::to_string(page)) return page;
  }
  Fail(fmt::format("{} has no page \"{}\"", controller.name, text));
}

PackageItem Source::GetItem(std::string_view attribute) const {
  PackageItem item = package->Resolve(GetString(attribute));
  if (!item) Fail(fmt::format("there is no picture or component \"{}\"", GetString(attribute)));
  return item;
}

Source::Margins Source::GetMargins(std::string_view attribute) const {
  const std::vector<float> numbers = GetFloats(attribute);
  if (numbers.empty()) return {};
  if (numbers.size() == 4) return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
  // The same pair serves both ends: "8,4" means 8 at left and right, 4 at top and bottom.
  return {GetVec2(attribute), GetVec2(attribute)};
}

Source::Nesting::Nesting(const Source& source) {
  // The limit is on depth, counted across all sources, so a circle is noticed at the 33rd level.
  // The check comes before the increment because a constructor that throws gets no destructor call
  // to take it back.
  if (s_depth >= kDeepestNesting) source.Fail("this is built from itself");
  ++s_depth;
}

Handle<Element> Scope::Find(std::string_view name, const Source& user) const {
  if (const auto written = named.find(name); written != named.end()) return written->second;
  const Handle<Element> descendant = name.empty() ? nullptr : component.FindDescendant(name);
  if (!descendant) user.Fail(fmt::format("there is no element \"{}\"", name));
  return descendant;
}

}  // namespace Gui
