#include "framework/net/log_mask.h"

#include <algorithm>
#include <array>

namespace Keltrin {
namespace {

constexpr std::array<std::string_view, 2> kSecretKeys = {"\"firebase_token", "\"purchaseToken"};
constexpr std::string_view kBlanks = " \t\r\n";

void SkipAny(std::string_view& text, std::string_view characters) {
  text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

bool Skip(std::string_view& text, std::string_view expected) {
  if (!text.starts_with(expected)) return false;
  text.remove_prefix(expected.size());
  return true;
}

/// The text value of a member, given everything that follows its key's name; empty when it has none.
std::string_view FindValue(std::string_view rest) {
  // Inside another JSON string each quote carries backslashes: the key's closing quote shows how many.
  const std::size_t escapes = rest.find_first_not_of('\\');
  if (escapes == std::string_view::npos || rest[escapes] != '"') return {};
  const std::string_view quote = rest.substr(0, escapes + 1);
  rest.remove_prefix(quote.size());
  SkipAny(rest, kBlanks);
  if (!Skip(rest, ":")) return {};
  SkipAny(rest, kBlanks);
  if (!Skip(rest, quote)) return {};

  // A backslash that belongs to the value is written as `2 * quote.size()` of them.
  std::size_t backslashes = 0;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] == '"' && backslashes % (2 * quote.size()) == escapes) return rest.substr(0, i - escapes);
    backslashes = rest[i] == '\\' ? backslashes + 1 : 0;
  }
  return rest;
}

std::string MaskKey(std::string_view text, std::string_view key) {
  std::string masked;
  for (auto found = text.find(key); found != std::string_view::npos; found = text.find(key)) {
    masked += text.substr(0, found + key.size());
    text.remove_prefix(found + key.size());
    const std::string_view value = FindValue(text);
    if (value.empty()) continue;
    masked.append(text.data(), value.data()).append(kMaskedSecret);
    text = std::string_view(value.data() + value.size(), text.data() + text.size());
  }
  return masked.append(text);
}

}  // namespace

std::string MaskSecrets(std::string_view text) {
  std::string masked(text);
  for (const std::string_view key : kSecretKeys) masked = MaskKey(masked, key);
  return masked;
}

}  // namespace Keltrin
