/*
 * Finds and masks forbidden words through two kinds of lookup, word lists in a map and a tree of
 * characters. Both convert the text to UTF-16 and ask their `MatchLength`, position by position,
 * how long a word beginning there is. A length of 0 means no match, so empty words are left out
 * when either is built.
 */
#include "framework/util/mask_worder.h"

#include <algorithm>

#include "framework/util/text_format.h"

namespace Keltrin {
namespace {

constexpr char16_t kMask = u'*';

/// `matchLength` gives the length of the word with which a text begins, or 0.
template <class MatchLength>
bool HasMatch(std::string_view text, MatchLength matchLength) {
  const std::u16string units = TextFormat::ToUtf16(text);
  for (std::u16string_view rest = units; !rest.empty(); rest.remove_prefix(1)) {
    if (matchLength(rest) > 0) return true;
  }
  return false;
}

}  // namespace

void MaskWorder::BuildMaskWordLib(const std::vector<std::string>& content) {
  m_maskWordLib.clear();
  for (const std::string& entry : content) {
    const std::u16string word = TextFormat::ToUtf16(TextFormat::Trim(entry));
    if (word.empty()) continue;
    auto& words = m_maskWordLib[word.front()];
    // A repeated word keeps its first place, and the order matters: with "ab" listed before "abc",
    // the text "abcd" becomes "**cd".
    if (std::ranges::find(words, word) == words.end()) words.push_back(word);
  }
}

size_t MaskWorder::MatchLength(std::u16string_view rest) const {
  // `rest` must not be empty; the loops of both callers see to that.
  const auto candidates = m_maskWordLib.find(rest.front());
  if (candidates == m_maskWordLib.end()) return 0;
  for (const std::u16string& word : candidates->second) {
    if (rest.starts_with(word)) return word.size();
  }
  return 0;
}

bool MaskWorder::Search(std::string_view rawStr) const {
  return !HasMatch(rawStr, [this](std::u16string_view rest) { return MatchLength(rest); });
}

std::string MaskWorder::Replace(std::string_view rawStr) const {
  std::u16string units = TextFormat::ToUtf16(rawStr);
  for (size_t at = 0; at < units.size();) {
    const size_t length = MatchLength(std::u16string_view(units).substr(at));
    // As many units go in as come out, so the length and the later positions stay valid. Without a
    // match this replaces nothing.
    units.replace(at, length, length, kMask);
    // Steps over the masked word, or by one unit where none matched, as a step of 0 would never
    // end.
    at += std::max<size_t>(length, 1);
  }
  return TextFormat::FromUtf16(units);
}

void DFAMaskWorder::BuildTree(const std::vector<std::string>& keyWords) {
  m_rootNode = {};
  for (const std::string& word : keyWords) {
    if (!word.empty()) Insert(m_rootNode, TextFormat::ToUtf16(word));
  }
}

void DFAMaskWorder::Insert(DFANode& root, std::u16string_view characters, size_t index) {
  DFANode* node = &root;
  for (const char16_t character : characters.substr(index)) {
    const auto child = std::ranges::find(node->nodes, character, &DFANode::character);
    // Growing the list can move the siblings, but only the pointer to the child is kept, and it is
    // taken after the growth.
    node = child != node->nodes.end() ? &*child : &node->nodes.emplace_back(DFANode{.character = character});
  }
  node->flag = 1;
}

const DFANode* DFAMaskWorder::Find(const DFANode& root, char16_t character) {
  const auto child = std::ranges::find(root.nodes, character, &DFANode::character);
  return child == root.nodes.end() ? nullptr : &*child;
}

size_t DFAMaskWorder::MatchLength(std::u16string_view rest) const {
  const DFANode* node = &m_rootNode;
  for (size_t i = 0; i < rest.size(); ++i) {
    node = Find(*node, rest[i]);
    if (!node) break;
    // Stops at the first word end, so "abc" is never reached when "ab" is in the tree too.
    if (node->flag == 1) return i + 1;
  }
  return 0;
}

bool DFAMaskWorder::Search(std::string_view content) const {
  return HasMatch(content, [this](std::u16string_view rest) { return MatchLength(rest); });
}

std::string DFAMaskWorder::Replace(std::string_view content) const {
  std::u16string units = TextFormat::ToUtf16(content);
  for (size_t at = 0; at < units.size(); ++at) {
    const size_t length = MatchLength(std::u16string_view(units).substr(at));
    units.replace(at, length, length, kMask);
  }
  return TextFormat::FromUtf16(units);
}

}  // namespace Keltrin
