#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Further ciphers and digests, for peers that speak them; none is fit to guard a secret today. Bytes travel
// in `std::string`. A bad key or cipher text throws Platform::CodecError.

namespace Keltrin::MD5EncryptUtil {

/// 32 upper-case hexadecimal digits; nothing for an empty text.
std::optional<std::string> GetStringMD5(std::string_view str);

/// 32 lower-case hexadecimal digits. Throws std::runtime_error when the file cannot be read.
std::string GetFileMD5(const std::filesystem::path& file);

}  // namespace Keltrin::MD5EncryptUtil

/// One block with PKCS#1 v1.5 padding. A key is an RSAKeyValue XML element.
namespace Keltrin::RSAEncryptUtil {

void GenerateKey(std::string& privateKey, std::string& publicKey);
std::string Encrypt(std::string_view data, std::string_view publicKey);
std::string Decrypt(std::string_view data, std::string_view privateKey);

}  // namespace Keltrin::RSAEncryptUtil

/// Scrambles a buffer in place with a fixed table; doing it twice restores the buffer.
namespace Keltrin::XorEncryptUtil {

std::string& Encrypt(std::string& buffer);
inline std::string& Decrypt(std::string& buffer) { return Encrypt(buffer); }

/// The same, and then the changed buffer read as text.
std::string EncryptString(std::string& buffer);
inline std::string DecryptString(std::string& buffer) { return EncryptString(buffer); }

}  // namespace Keltrin::XorEncryptUtil

/// CBC mode with PKCS#7 padding; key and vector have 8 bytes each.
namespace Keltrin::DESEncryptUtil {

std::string Encrypt(std::string_view data, std::string_view desrgbKey, std::string_view desrgbIV);
std::string Decrypt(std::string_view data, std::string_view desrgbKey, std::string_view desrgbIV);

}  // namespace Keltrin::DESEncryptUtil
