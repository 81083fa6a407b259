/*
 * Converts between raw bytes and Base64 through OpenSSL's block functions, checking the form of a
 * text before it is decoded.
 */
#include "platform/codec/base64.h"

#include <openssl/evp.h>

#include "platform/codec/raw_bytes.h"

namespace Platform::Base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kSkipped = " \t\r\n";
constexpr size_t kMaxPadding = 2;

}  // namespace

std::string Encode(std::string_view bytes) {
  // Each started group of three bytes gives four characters, and one more holds the zero byte that
  // OpenSSL appends: 4 bytes need 8 + 1.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(RawBytes(text), ConstBytes(bytes), ByteCount(bytes)));
  return text;
}

std::string Decode(std::string_view text) {
  std::string packed(text);
  std::erase_if(packed, [](char c) { return kSkipped.find(c) != kSkipped.npos; });

  // OpenSSL takes "=" anywhere as a zero, so the form is checked here.
  const size_t digitCount = packed.find_last_not_of('=') + 1;
  const size_t padding = packed.size() - digitCount;
  // Padding begins at digitCount itself, so only an "=" before that is caught here.
  if (packed.find_first_not_of(kAlphabet) < digitCount) {
    throw CodecError("Invalid Base64: a character is not of its alphabet");
  }
  if (packed.size() % 4 != 0 || padding > kMaxPadding)
    throw CodecError("Invalid Base64: wrong length or padding");

  std::string bytes(packed.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(RawBytes(bytes), ConstBytes(packed), ByteCount(packed)) < 0)
    throw CodecError("Invalid Base64");
  // OpenSSL decodes padding as zero bytes: "TQ==" gives 3 bytes, of which 1 stays.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace Platform::Base64
