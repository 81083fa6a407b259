/*
 * Turns text into AES cipher bytes and Base64 and back. `Seal` encrypts and then encodes; `Open`
 * undoes the two steps in reverse order. The short forms of `Encrypt` and `Decrypt` look up the
 * key and vector on each call, so a change to `EncryptConst` applies from the next call on, and
 * text sealed under the earlier key no longer opens to what it was.
 */
#include "framework/util/sealed_text.h"

#include "framework/core/app_const.h"
#include "framework/util/text_format.h"
#include "platform/codec/base64.h"
#include "platform/codec/crypto.h"

namespace Keltrin {

namespace AESEncryptUtil {
namespace {

using Platform::Crypto::AesCbc;
using Platform::Crypto::Direction;
using Platform::Crypto::kAesBlockSize;

// The outer remainder makes a full block need nothing: with 16-byte blocks, a length of 20 gives
// 12, and 32 gives 0 instead of 16.
size_t MissingToBlock(size_t length) { return (kAesBlockSize - length % kAesBlockSize) % kAesBlockSize; }

// The key and the vector fall back separately, so setting just one of them pairs it with the
// project's other one.
const std::string& Key() {
  return EncryptConst::AES_Key.empty() ? AppProjectInfo_Frame::AESKey : EncryptConst::AES_Key;
}

const std::string& IVector() {
  return EncryptConst::AES_IVector.empty() ? AppProjectInfo_Frame::AESIVector : EncryptConst::AES_IVector;
}

}  // namespace

std::string Encrypt(std::string_view text, std::string_view key, std::string_view iVector) {
  // Filled twice, first by characters and then by bytes. That can cost a block, but it is the stored form.
  std::string bytes = EncodeConst::UTF8.GetBytes(text);
  bytes.append(MissingToBlock(TextFormat::Utf16Length(bytes)), '\0');
  // The cipher takes whole blocks of bytes, which the first fill ensures for ASCII only. Eight "é"
  // are 8 characters in 16 bytes: the first fill adds 8 and this one 8 more, giving 32.
  bytes.append(MissingToBlock(bytes.size()), '\0');
  return AesCbc(Direction::Encrypt, bytes, key, iVector);
}

std::string Decrypt(std::string_view bytes, std::string_view key, std::string_view iVector) {
  std::string text = EncodeConst::UTF8.GetString(AesCbc(Direction::Decrypt, bytes, key, iVector));
  // The fill cannot be told from a NUL in the text itself, so "a", NUL, "b" comes back as "a". A
  // text that needed no fill has no NUL and stays whole.
  if (const size_t end = text.find('\0'); end != 0 && end != text.npos) text.resize(end);
  return text;
}

std::string Encrypt(std::string_view text) { return Encrypt(text, Key(), IVector()); }
std::string Decrypt(std::string_view bytes) { return Decrypt(bytes, Key(), IVector()); }

}  // namespace AESEncryptUtil

namespace Base64EncodeUtil {

std::string Base64EncodeString(std::string_view bytes) { return Platform::Base64::Encode(bytes); }
std::string Base64DecodeBytes(std::string_view result) { return Platform::Base64::Decode(result); }

// The bytes do not record their encoding, so `Base64Decode` must be given the same one.
std::string Base64Encode(const Encoding& encoding, std::string_view source) {
  return Base64EncodeString(encoding.GetBytes(source));
}

std::string Base64Decode(const Encoding& encoding, std::string_view result) {
  return encoding.GetString(Base64DecodeBytes(result));
}

std::string Base64Encode(std::string_view source) { return Base64Encode(EncodeConst::UTF8, source); }
std::string Base64Decode(std::string_view result) { return Base64Decode(EncodeConst::UTF8, result); }
std::string Base64EncodeUTF8NoBOM(std::string_view source) {
  return Base64Encode(EncodeConst::UTF8_NoBOM, source);
}
std::string Base64DecodeUTF8NoBOM(std::string_view result) {
  return Base64Decode(EncodeConst::UTF8_NoBOM, result);
}

}  // namespace Base64EncodeUtil

namespace SealedText {

std::string Seal(std::string_view text) {
  return Base64EncodeUtil::Base64EncodeString(AESEncryptUtil::Encrypt(text));
}
std::string Open(std::string_view sealed) {
  return AESEncryptUtil::Decrypt(Base64EncodeUtil::Base64DecodeBytes(sealed));
}

}  // namespace SealedText

}  // namespace Keltrin
