/*
 * Takes bracketed table cells apart. `SplitGroups` cuts a cell into groups at the opening bracket
 * and passes them to `SplitOneArray`, which cuts at commas and trims; `SplitDictionary` then reads
 * the first two parts of a group as key and value. `Split` returns views into its input, so the
 * functions here keep the stripped text in a local until the parts are copied.
 */
#include "framework/util/split_util.h"

#include <stdexcept>

#include "framework/util/text_format.h"

namespace Keltrin::SplitUtil {
namespace {

std::string Without(std::string_view text, std::string_view characters) {
  std::string rest(text);
  std::erase_if(rest, [&](char c) { return characters.find(c) != characters.npos; });
  return rest;
}

std::vector<Parts> SplitGroups(std::string_view text, char open, std::string_view close) {
  if (text.empty()) throw std::out_of_range("An empty text holds no groups");
  // Drops the first character, whatever it is, since a leading bracket would otherwise yield an
  // empty group before the real ones. "[a,b][c,d]" becomes "a,b][c,d]", is cut into "a,b]" and
  // "c,d]", and ends as {a, b} and {c, d}.
  const std::string afterFirst = TextFormat::FromUtf16(TextFormat::ToUtf16(text).substr(1));
  std::vector<Parts> groups;
  for (const std::string_view group : Split(afterFirst, open))
    groups.push_back(SplitOneArray(Without(group, close)));
  return groups;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // Running up to and including the end of the text keeps a last empty piece: "a," gives "a" and
  // "". An empty text gives one empty piece, so the result is never empty and `front()` on a group
  // is valid.
  for (size_t start = 0; start <= text.size(); start += pieces.back().size() + 1) {
    pieces.push_back(text.substr(start, text.find(separator, start) - start));
  }
  return pieces;
}

Parts SplitOneArray(std::string_view parserStr) {
  const std::string bare = Without(parserStr, "[]");
  Parts parts;
  for (const std::string_view part : Split(bare, ',')) parts.emplace_back(TextFormat::Trim(part));
  return parts;
}

std::vector<Parts> SplitTwoArray(std::string_view parserStr) { return SplitGroups(parserStr, '[', "]"); }
std::vector<Parts> SplitDictionaryTwoArray(std::string_view parserStr) {
  return SplitGroups(parserStr, '{', "}");
}

OrderedMap<std::string, std::string> SplitDictionary(std::string_view parserStr) {
  OrderedMap<std::string, std::string> dictionary;
  for (const Parts& group : SplitDictionaryTwoArray(parserStr)) {
    const std::string& key = group.front();
    if (group.size() < 2) throw std::invalid_argument("The key \"" + key + "\" has no value");
    // `AppendNew` does no lookup, so a repeated key must be caught here. Parts after the second
    // are ignored: "{a,1,9}" maps a to 1.
    if (dictionary.contains(key)) throw std::invalid_argument("The key \"" + key + "\" is repeated");
    dictionary.AppendNew(key, group[1]);
  }
  return dictionary;
}

}  // namespace Keltrin::SplitUtil

namespace Keltrin::TextUtil {

// Lower-casing first lets one list of characters serve both cases. An empty text is not illegal.
bool IsIllegalText(std::string_view text) {
  return TextFormat::ToLower(text).find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz") !=
         std::string::npos;
}

}  // namespace Keltrin::TextUtil
