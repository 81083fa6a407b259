#pragma once

#include <string>
#include <string_view>

#include "framework/util/encoding.h"
#include "platform/codec/codec_error.h"

// Bytes travel in `std::string`. Malformed input, and a key or vector of the wrong length, throws
// Platform::CodecError; a wrong key is not noticed and gives other text.

/// The key and initialisation vector of every sealed text and binary frame. The application sets them at
/// start-up; until then the project identity's are used.
namespace Keltrin::EncryptConst {

inline std::string AES_Key;
inline std::string AES_IVector;

}  // namespace Keltrin::EncryptConst

/// AES-CBC over text that is filled up with NUL characters; the cipher blocks carry no header or check value.
namespace Keltrin::AESEncryptUtil {

std::string Encrypt(std::string_view text, std::string_view key, std::string_view iVector);
std::string Encrypt(std::string_view text);

/// The text up to its first NUL; all of it when it begins with one.
std::string Decrypt(std::string_view bytes, std::string_view key, std::string_view iVector);
std::string Decrypt(std::string_view bytes);

}  // namespace Keltrin::AESEncryptUtil

namespace Keltrin::Base64EncodeUtil {

std::string Base64EncodeString(std::string_view bytes);
/// Skips blanks, tabs and line breaks.
std::string Base64DecodeBytes(std::string_view result);

std::string Base64Encode(const Encoding& encoding, std::string_view source);
std::string Base64Decode(const Encoding& encoding, std::string_view result);
std::string Base64Encode(std::string_view source);
std::string Base64Decode(std::string_view result);
std::string Base64EncodeUTF8NoBOM(std::string_view source);
std::string Base64DecodeUTF8NoBOM(std::string_view result);

}  // namespace Keltrin::Base64EncodeUtil

/// The protected form of the configuration document and the login caches: Base64 of the AES cipher bytes.
namespace Keltrin::SealedText {

std::string Seal(std::string_view text);
std::string Open(std::string_view sealed);

}  // namespace Keltrin::SealedText
