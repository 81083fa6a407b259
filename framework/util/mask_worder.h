#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// Two filters of forbidden words. Both match exactly, case included, and write one "*" for each 16-bit unit.
namespace Keltrin {

/// Keeps its words, trimmed, in lists by first character. Of the words that fit at a position, the one listed
/// first is masked.
class MaskWorder {
 public:
  explicit MaskWorder(const std::vector<std::string>& content) { BuildMaskWordLib(content); }

  void BuildMaskWordLib(const std::vector<std::string>& content);

  /// True when the text is clean: the opposite sense of `DFAMaskWorder::Search`.
  bool Search(std::string_view rawStr) const;
  std::string Replace(std::string_view rawStr) const;

 private:
  size_t MatchLength(std::u16string_view rest) const;

  std::map<char16_t, std::vector<std::u16string>> m_maskWordLib;
};

struct DFANode {
  char16_t character = u'R';  ///< On the edge that leads here; the root's is never matched.
  int flag = 0;               ///< 1 when a word ends here.
  std::vector<DFANode> nodes;
};

/// Keeps its words, untrimmed, in a tree of characters. Of the words that fit at a position, the shortest is
/// masked.
class DFAMaskWorder {
 public:
  explicit DFAMaskWorder(const std::vector<std::string>& content) { BuildTree(content); }

  void BuildTree(const std::vector<std::string>& keyWords);
  static void Insert(DFANode& root, std::u16string_view characters, size_t index = 0);
  static const DFANode* Find(const DFANode& root, char16_t character);

  /// True when the text holds a forbidden word.
  bool Search(std::string_view content) const;
  std::string Replace(std::string_view content) const;

 private:
  size_t MatchLength(std::u16string_view rest) const;

  DFANode m_rootNode;
};

}  // namespace Keltrin
