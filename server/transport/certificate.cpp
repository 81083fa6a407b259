/*
 * Keeps a data folder's certificate and key for as long as they serve, and otherwise puts a new
 * self-signed P-256 pair in their place. `EnsureCertificate` lets `IsUsable` judge both files, and
 * only after a refusal generates a key, has `SelfSign` build the certificate around it and stores
 * both through `WritePem`. A file that is missing or does not parse just leads to a new pair,
 * while a failure in making one throws.
 */
#include "server/transport/certificate.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <random>
#include <stdexcept>

#include "server/files.h"

namespace Server {
namespace {

/// It begins a day early, for clients whose clock is behind.
constexpr int kValidFromDay = -1;
// Counted from the moment of signing, like the day above, so the whole span is 3651 days.
constexpr int kValidUntilDay = 3650;

template <auto Free>
struct Releaser {
  void operator()(auto* object) const { Free(object); }
};
using BioPtr = std::unique_ptr<BIO, Releaser<BIO_free>>;
using KeyPtr = std::unique_ptr<EVP_PKEY, Releaser<EVP_PKEY_free>>;
using X509Ptr = std::unique_ptr<X509, Releaser<X509_free>>;
using ExtensionPtr = std::unique_ptr<X509_EXTENSION, Releaser<X509_EXTENSION_free>>;

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("Cannot make the server's certificate");
}

bool IsUsable(const Certificate& files, const std::string& address) {
  const BioPtr certificateFile(BIO_new_file(files.certificateFile.c_str(), "r"));
  const BioPtr keyFile(BIO_new_file(files.keyFile.c_str(), "r"));
  if (!certificateFile || !keyFile) return false;
  const X509Ptr certificate(PEM_read_bio_X509(certificateFile.get(), nullptr, nullptr, nullptr));
  const KeyPtr key(PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr));
  // The key check compares public keys only; `X509_verify` also finds a certificate whose signed
  // content has changed. The time comparisons return 0 for a time that does not parse, so the
  // strict signs refuse that too.
  return certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1 &&
         X509_verify(certificate.get(), key.get()) == 1 &&
         X509_cmp_current_time(X509_get0_notBefore(certificate.get())) < 0 &&
         X509_cmp_current_time(X509_get0_notAfter(certificate.get())) > 0 &&
         X509_check_ip_asc(certificate.get(), address.c_str(), 0) == 1;
}

std::string AlternativeNames(const std::string& address) {
  std::string names = "DNS:localhost,IP:127.0.0.1,IP:::1,IP:" + address;
  std::array<char, 256> host{};
  // One byte less than the array, so that a name cut short still ends in a zero.
  if (::gethostname(host.data(), host.size() - 1) == 0 && host[0])
    names += std::string(",DNS:") + host.data();
  return names;
}

void AddExtension(X509* certificate, int id, const std::string& value) {
  const ExtensionPtr extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value.c_str()));
  Check(extension && X509_add_ext(certificate, extension.get(), -1));
}

X509Ptr SelfSign(EVP_PKEY* key, const std::string& address) {
  X509Ptr owner(X509_new());
  X509* certificate = owner.get();
  Check(certificate);
  X509_NAME* name = X509_get_subject_name(certificate);
  const auto* commonName = reinterpret_cast<const unsigned char*>("Brineluck local server");
  // The serial lies between 1 and 2^32: `1ull` widens the sum, so the largest random value does
  // not wrap to 0.
  Check(X509_set_version(certificate, X509_VERSION_3) &&
        ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), std::random_device()() + 1ull) &&
        X509_time_adj_ex(X509_getm_notBefore(certificate), kValidFromDay, 0, nullptr) &&
        X509_time_adj_ex(X509_getm_notAfter(certificate), kValidUntilDay, 0, nullptr) &&
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
        X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key));
  AddExtension(certificate, NID_subject_alt_name, AlternativeNames(address));
  AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
  // Comes last, since the signature covers the names, dates and extensions set before it.
  Check(X509_sign(certificate, key, EVP_sha256()));
  return owner;
}

void WritePem(const std::filesystem::path& path, auto writeTo) {
  const BioPtr memory(BIO_new(BIO_s_mem()));
  Check(memory && writeTo(memory.get()));
  char* text = nullptr;
  const long size = BIO_get_mem_data(memory.get(), &text);
  ReplacePrivateFile(path, {text, static_cast<std::size_t>(size)});
}

}  // namespace

Certificate EnsureCertificate(const std::filesystem::path& dataDir, const std::string& address) {
  Certificate files{dataDir / "certificate.pem", dataDir / "key.pem"};
  const bool usable = IsUsable(files, address);
  // What `IsUsable` failed on stays in this thread's OpenSSL error queue, where a later TLS call
  // could take it for its own.
  ERR_clear_error();
  if (usable) return files;

  const KeyPtr key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  Check(key != nullptr);
  const X509Ptr certificate = SelfSign(key.get(), address);
  // If only the key gets written, it does not match the old certificate, and the next start makes
  // a new pair.
  WritePem(files.keyFile, [&](BIO* out) {
    return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  WritePem(files.certificateFile, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
  return files;
}

}  // namespace Server
