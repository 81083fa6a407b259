// Sealed text, the frames of a plain link and the compressed tables: whatever the bytes, they open or throw.

#include "framework/util/sealed_text.h"

#include "framework/net/json_encrypt_util.h"
#include "framework/util/zlib_helper.h"
#include "tools/fuzz/keys.h"
#include "tools/fuzz/target.h"

using namespace Keltrin;

void Fuzz::Try(const std::string& input) {
  UseThrowawayKey();
  using Opener = std::string (*)(std::string_view);
  for (const Opener open : {SealedText::Open, JsonEncryptUtil::Decrypt, ZlibHelper::DecompressString,
                            ZlibHelper::DeCompressBytes}) {
    try {
      open(input);
    } catch (const std::exception&) {
      continue;
    }
  }

  const bool isPlainText = std::ranges::all_of(input, [](char c) { return c >= ' ' && c <= '~'; });
  if (isPlainText) Require(SealedText::Open(SealedText::Seal(input)) == input, "what is sealed opens again");
}
