#pragma once

#include <string>
#include <string_view>

#include "platform/codec/codec_error.h"

/// Ciphers and digests. Every argument and result is raw bytes.
namespace Platform::Crypto {

enum class Direction { Encrypt, Decrypt };

inline constexpr size_t kAesBlockSize = 16;

/// AES in CBC mode over whole blocks; padding is the caller's business. The key has 16, 24 or 32 bytes.
std::string AesCbc(Direction direction, std::string_view data, std::string_view key, std::string_view iv);

/// DES in CBC mode with PKCS#7 padding. Key and vector have 8 bytes each.
std::string DesCbc(Direction direction, std::string_view data, std::string_view key, std::string_view iv);

std::string Md5(std::string_view data);

/// From the system's generator: unlike `Random`, they cannot be guessed or repeated.
std::string RandomBytes(size_t count);

/// Big-endian integers. A public key has only the first two.
struct RsaKey {
  std::string modulus, exponent;
  std::string p, q, dp, dq, inverseQ, d;
};

RsaKey GenerateRsaKey(int bits);

/// One block with PKCS#1 v1.5 padding. Decrypting needs a private key.
std::string Rsa(Direction direction, std::string_view data, const RsaKey& key);

}  // namespace Platform::Crypto
