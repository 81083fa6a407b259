/*
 * Converts text to the byte forms that the server stores and sends. Seal and EncodeFrame share
 * Transform, which fills the text with zeros to whole AES blocks; DecodeFrame runs it the other
 * way and cuts the fill off. Compression and fingerprints need no key and stand apart from the
 * cipher.
 */
#include "server/codec.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <zlib.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace Server {
namespace {

constexpr std::size_t kBlockSize = 16;
constexpr std::size_t kFingerprintBytes = 8;
/// Readers skip the filler, so any will do.
constexpr std::string_view kFiller = "brineluck";

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string Base64(std::string_view bytes) {
  // Four characters for every three bytes begun, plus the NUL that EVP_EncodeBlock appends: 16
  // bytes need 25, and the resize then drops the NUL to leave 24.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

}  // namespace

Cipher::Cipher(std::string key, std::string vector) : m_key(std::move(key)), m_vector(std::move(vector)) {
  // Checks the members, since the parameters have been moved from by now.
  if (m_key.size() != kBlockSize || m_vector.size() != kBlockSize) {
    throw std::runtime_error("The cipher key and vector must have 16 characters each");
  }
}

std::string Cipher::Seal(std::string_view text) const { return Base64(Transform(text, Direction::Encipher)); }

std::string Cipher::EncodeFrame(std::string_view json) const {
  // The first byte holds the filler's length, here 9, so the cipher text starts at offset 10.
  std::string frame(1, static_cast<char>(kFiller.size()));
  return frame.append(kFiller).append(Transform(json, Direction::Encipher));
}

std::optional<std::string> Cipher::DecodeFrame(std::string_view frame) const {
  if (frame.empty()) return std::nullopt;
  // Read as unsigned, or lengths from 128 up could turn negative.
  const std::size_t start = 1 + static_cast<unsigned char>(frame.front());
  // Needs at least one block, and whole ones: a 42-byte frame with 9 bytes of filler leaves 32,
  // which is two.
  if (start >= frame.size() || (frame.size() - start) % kBlockSize != 0) return std::nullopt;
  const std::string text = Transform(frame.substr(start), Direction::Decipher);
  // Cuts at the first NUL. Text that filled its last block has none, and find's npos then keeps
  // the whole.
  return text.substr(0, text.find('\0'));
}

std::string Cipher::Transform(std::string_view input, Direction direction) const {
  std::string blocks(input);
  // Rounds up: 20 bytes become 32, while 16 stay 16 with no extra block.
  blocks.resize((blocks.size() + kBlockSize - 1) / kBlockSize * kBlockSize, '\0');

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  int written = 0;
  // Each step runs only if the one before succeeded. Since the input is whole blocks and OpenSSL's
  // padding is off, the update yields everything in place and no final call is needed.
  const bool done = context &&
                    EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Bytes(m_key),
                                      Bytes(m_vector), static_cast<int>(direction)) &&
                    EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
                    EVP_CipherUpdate(context.get(), WritableBytes(blocks), &written, Bytes(blocks),
                                     static_cast<int>(blocks.size()));
  if (!done) throw std::runtime_error("The AES cipher failed");
  return blocks;
}

std::string CompressToBase64(std::string_view text) {
  // Room for the worst case; compress then sets `size` to the length it used.
  uLongf size = compressBound(text.size());
  std::string packed(size, '\0');
  if (compress(WritableBytes(packed), &size, Bytes(text), text.size()) != Z_OK) {
    throw std::runtime_error("Compression failed");
  }
  packed.resize(size);
  return Base64(packed);
}

std::string Fingerprint(std::string_view text) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(Bytes(text), text.size(), digest.data());
  // The first 8 of the digest's 32 bytes, two digits each.
  return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + kFingerprintBytes, ""));
}

}  // namespace Server
