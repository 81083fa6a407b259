/*
 * Wraps OpenSSL's ciphers, MD5, random generator and RSA as functions on raw strings. AES and DES
 * check their sizes and then share one CBC routine. RSA keys travel as plain big-endian numbers:
 * one table ties each number to OpenSSL's name for it, and serves both to read a generated key out
 * and to build one for use. One helper turns failures into CodecError, while owning pointers
 * release the library's objects even when it throws.
 */
#include "platform/codec/crypto.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <vector>

#include "platform/codec/raw_bytes.h"

namespace Platform::Crypto {
namespace {

using BigNumber = LibraryObject<BIGNUM, BN_clear_free>;
using Key = LibraryObject<EVP_PKEY, EVP_PKEY_free>;
using KeyContext = LibraryObject<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;

constexpr size_t kDesBlockSize = 8;

// Generating and importing both walk this table, so a number added to RsaKey needs a row here to
// make the trip.
constexpr std::pair<const char*, std::string RsaKey::*> kRsaNumbers[] = {
    {OSSL_PKEY_PARAM_RSA_N, &RsaKey::modulus},
    {OSSL_PKEY_PARAM_RSA_E, &RsaKey::exponent},
    {OSSL_PKEY_PARAM_RSA_FACTOR1, &RsaKey::p},
    {OSSL_PKEY_PARAM_RSA_FACTOR2, &RsaKey::q},
    {OSSL_PKEY_PARAM_RSA_EXPONENT1, &RsaKey::dp},
    {OSSL_PKEY_PARAM_RSA_EXPONENT2, &RsaKey::dq},
    {OSSL_PKEY_PARAM_RSA_COEFFICIENT1, &RsaKey::inverseQ},
    {OSSL_PKEY_PARAM_RSA_D, &RsaKey::d}};

void Require(bool holds, const char* problem) {
  if (holds) return;
  // An entry left in the thread's error queue would be blamed on the next TLS call.
  ERR_clear_error();
  throw CodecError(problem);
}

// OpenSSL takes key and vector as bare pointers and reads as many bytes as the cipher needs, so
// callers must check both lengths first.
std::string RunCipher(const EVP_CIPHER* cipher, bool isPadded, Direction direction, std::string_view data,
                      std::string_view key, std::string_view iv) {
  const LibraryObject<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
  Require(context && EVP_CipherInit_ex(context.get(), cipher, nullptr, ConstBytes(key), ConstBytes(iv),
                                       direction == Direction::Encrypt) == 1,
          "The cipher is not available");
  EVP_CIPHER_CTX_set_padding(context.get(), isPadded);

  // Padding can add a whole block: 16 bytes under DES become 24. The spare room covers the largest
  // block of any cipher.
  std::string out(data.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int size = 0;
  int lastSize = 0;
  // The final call writes what the first one held back and, when decrypting with padding, checks
  // that padding. Without padding a wrong key yields other bytes and no error.
  Require(EVP_CipherUpdate(context.get(), RawBytes(out), &size, ConstBytes(data), ByteCount(data)) == 1 &&
              EVP_CipherFinal_ex(context.get(), RawBytes(out) + size, &lastSize) == 1,
          "The cipher text has a wrong length or padding, or the key is wrong");
  out.resize(size + lastSize);
  return out;
}

Key ImportKey(const RsaKey& key) {
  constexpr char kProblem[] = "The RSA key is not valid";
  const LibraryObject<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> builder(OSSL_PARAM_BLD_new());
  // The builder keeps only pointers to the numbers, so they must live until
  // OSSL_PARAM_BLD_to_param has copied them. Growth of the vector moves the owners, not the
  // numbers.
  std::vector<BigNumber> numbers;
  for (const auto& [name, member] : kRsaNumbers) {
    const std::string& bytes = key.*member;
    if (bytes.empty()) continue;
    const BigNumber& number = numbers.emplace_back(BN_bin2bn(ConstBytes(bytes), ByteCount(bytes), nullptr));
    Require(builder && number && OSSL_PARAM_BLD_push_BN(builder.get(), name, number.get()) == 1, kProblem);
  }
  // A public key passes with these two alone, the other numbers having been skipped as empty.
  Require(!key.modulus.empty() && !key.exponent.empty(), kProblem);

  const LibraryObject<OSSL_PARAM, OSSL_PARAM_free> parameters(OSSL_PARAM_BLD_to_param(builder.get()));
  const KeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  EVP_PKEY* imported = nullptr;
  Require(parameters && context && EVP_PKEY_fromdata_init(context.get()) == 1 &&
              EVP_PKEY_fromdata(context.get(), &imported, EVP_PKEY_KEYPAIR, parameters.get()) == 1,
          kProblem);
  return Key(imported);
}

}  // namespace

std::string AesCbc(Direction direction, std::string_view data, std::string_view key, std::string_view iv) {
  const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_cbc()
                             : key.size() == 24 ? EVP_aes_192_cbc()
                             : key.size() == 32 ? EVP_aes_256_cbc()
                                                : nullptr;
  Require(cipher != nullptr, "An AES key has 16, 24 or 32 bytes");
  Require(iv.size() == kAesBlockSize, "An AES initialisation vector has 16 bytes");
  // Padding is off for AES, so a partial block is refused here, with a clearer message than the
  // final call would give.
  Require(data.size() % kAesBlockSize == 0, "The length of AES data must be a multiple of 16 bytes");
  return RunCipher(cipher, false, direction, data, key, iv);
}

std::string DesCbc(Direction direction, std::string_view data, std::string_view key, std::string_view iv) {
  Require(key.size() == kDesBlockSize && iv.size() == kDesBlockSize,
          "A DES key and vector have 8 bytes each");
  // Triple DES with one key three times is plain DES, which OpenSSL 3 offers only in an optional provider.
  const std::string tripled = std::string(key).append(key).append(key);
  // Padding is on, so decrypted data is 1 to 8 bytes shorter than the input.
  return RunCipher(EVP_des_ede3_cbc(), true, direction, data, tripled, iv);
}

std::string Md5(std::string_view data) {
  // Room for the largest digest; MD5 fills 16 bytes and the rest is cut off.
  std::string digest(EVP_MAX_MD_SIZE, '\0');
  unsigned size = 0;
  Require(EVP_Digest(data.data(), data.size(), RawBytes(digest), &size, EVP_md5(), nullptr) == 1,
          "MD5 is not available");
  digest.resize(size);
  return digest;
}

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  Require(RAND_bytes(RawBytes(bytes), ByteCount(bytes)) == 1, "The system gives no random bytes");
  return bytes;
}

RsaKey GenerateRsaKey(int bits) {
  constexpr char kProblem[] = "Cannot make an RSA key";
  const Key generated(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(bits)));
  Require(generated != nullptr, kProblem);

  RsaKey key;
  for (const auto& [name, member] : kRsaNumbers) {
    // Starting from null makes OpenSSL allocate the number, which then has to be freed here.
    BIGNUM* read = nullptr;
    Require(EVP_PKEY_get_bn_param(generated.get(), name, &read) == 1, kProblem);
    const BigNumber number(read);
    // Strict readers want the private numbers at their full width, leading zeros included.
    const bool isFullWidth = member == &RsaKey::modulus || member == &RsaKey::d;
    // For 2048 bits the modulus and d take 256 bytes, the primes and their companions 128, and the
    // exponent only the bytes it needs.
    const int width = member == &RsaKey::exponent ? 0 : isFullWidth ? bits / 8 : bits / 16;
    std::string& bytes = key.*member;
    // A number wider than planned gets its real size, because BN_bn2binpad fails when the buffer
    // is too small.
    bytes.resize(std::max(width, BN_num_bytes(number.get())));
    BN_bn2binpad(number.get(), RawBytes(bytes), ByteCount(bytes));
  }
  return key;
}

std::string Rsa(Direction direction, std::string_view data, const RsaKey& key) {
  const bool encrypts = direction == Direction::Encrypt;
  // Checked before the import, which accepts a public key as well.
  Require(encrypts || !key.d.empty(), "RSA decryption needs a private key");
  const Key imported = ImportKey(key);
  const KeyContext context(EVP_PKEY_CTX_new(imported.get(), nullptr));
  const auto begin = encrypts ? EVP_PKEY_encrypt_init : EVP_PKEY_decrypt_init;
  const auto run = encrypts ? EVP_PKEY_encrypt : EVP_PKEY_decrypt;

  // Encrypted data is as long as the modulus and decrypted data is shorter, so one size serves
  // both. Padding takes at least 11 bytes, so a 256-byte modulus carries at most 245 bytes of
  // data.
  std::string out(key.modulus.size(), '\0');
  size_t size = out.size();
  Require(context && begin(context.get()) == 1 &&
              EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0 &&
              run(context.get(), RawBytes(out), &size, ConstBytes(data), data.size()) == 1,
          encrypts ? "The data is too long for the RSA key" : "The data was not encrypted for this RSA key");
  out.resize(size);
  return out;
}

}  // namespace Platform::Crypto
