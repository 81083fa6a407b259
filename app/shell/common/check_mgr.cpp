/*
 * Judges phone and e-mail texts by their shape alone and keeps no state.
 */
#include "app/shell/common/check_mgr.h"

#include "framework/util/text_format.h"

namespace ProjectApp {

namespace {

/// Words joined by single separators, such as "first.last+tag".
bool IsJoinedWords(std::string_view text, std::string_view separators) {
  bool isAfterWord = false;
  for (const unsigned char c : text) {
    // Bytes from 0x80 up belong to non-ASCII UTF-8 characters and count as parts of words.
    const bool isWord = std::isalnum(c) || c == '_' || c >= 0x80;
    if (!isWord && (!isAfterWord || separators.find(static_cast<char>(c)) == std::string_view::npos))
      return false;
    isAfterWord = isWord;
  }
  // False for an empty text and after a trailing separator, as in "ann.".
  return isAfterWord;
}

}  // namespace

bool CheckMgr::CheckPhone(std::string_view text) const {
  return text.find('@') == std::string_view::npos && !TextFormat::Trim(text).empty();
}

bool CheckMgr::IsEmail(std::string_view text) const {
  const std::size_t at = text.find('@');
  return at != std::string_view::npos && text.find('.', at) != std::string_view::npos &&
         IsJoinedWords(text.substr(0, at), "-+.") && IsJoinedWords(text.substr(at + 1), "-.");
}

}  // namespace ProjectApp
