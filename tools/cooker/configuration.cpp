/*
 * Checks JSON sources and joins the tables into one enciphered configuration document. `CookJson`
 * serves a single file as it stands, while `CookConfiguration` parses every table again, dumps
 * them as one object and passes it through `Seal` with the key, vector and version from the
 * settings file. Faults leave as `CookError` with the file and, for bad JSON, the line.
 */
#include <openssl/evp.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "tools/cooker/recipes.h"

namespace Cooker {
namespace {

using Json = nlohmann::ordered_json;

constexpr size_t kBlockSize = 16;

Json ParseJson(const std::string& text, const std::filesystem::path& file) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    // The parser counts bytes from 1 and `LineAt` from 0.
    throw CookError(file, LineAt(text, error.byte - 1), error.what());
  }
}

const unsigned char* Bytes(const std::string& text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

/// Base64 of the AES-128-CBC cipher of the text, filled with zeros to whole blocks.
std::string Seal(std::string text, const std::string& key, const std::string& vector) {
  if (key.size() != kBlockSize || vector.size() != kBlockSize) {
    throw std::runtime_error("the cipher key and vector need 16 characters each");
  }
  // Rounds up: 17 bytes become 32, while 16 stay 16. Dumped JSON contains no zero byte, so the
  // filling can be told from the text.
  text.resize((text.size() + kBlockSize - 1) / kBlockSize * kBlockSize);
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  int length = 0;
  // Enciphers in place. With whole blocks the update yields everything, so `length` equals the
  // text's size and no final call is needed.
  if (!EVP_EncryptInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(vector)) ||
      !EVP_EncryptUpdate(cipher.get(), Bytes(text), &length, Bytes(text), int(text.size()))) {
    throw std::runtime_error("the configuration document could not be enciphered");
  }
  // Four characters for every three bytes begun, plus the zero that OpenSSL appends: 32 bytes need
  // 45, and the resize drops the zero to leave 44.
  std::string sealed((text.size() + 2) / 3 * 4 + 1, '\0');
  sealed.resize(EVP_EncodeBlock(Bytes(sealed), Bytes(text), length));
  return sealed;
}

}  // namespace

void CookJson(Kitchen& kitchen, const Source& source) {
  const std::string text = ReadFile(source.file);
  // Parsed only to reject bad JSON; the text is served byte for byte.
  ParseJson(text, source.file);
  kitchen.Serve(source.name, text);
}

void CookConfiguration(Kitchen& kitchen, const std::vector<Source>& tables,
                       const std::filesystem::path& settingsFile) {
  Json document = Json::object();
  for (const Source& table : tables) {
    Json records = ParseJson(ReadFile(table.file), table.file);
    if (!records.is_array() || !std::ranges::all_of(records, &Json::is_object)) {
      throw CookError(table.file, 1, "a table is an array of records");
    }
    // "Tables/Fish.json" is stored under "Fish". Of two tables with the same stem, the later
    // replaces the earlier.
    document[table.file.stem().string()] = std::move(records);
  }
  // Missing settings, a key of the wrong length and failures to serve are all reported against the
  // settings file.
  try {
    const Json settings = Json::parse(ReadFile(settingsFile));
    const auto setting = [&](const char* name) { return settings.at(name).get<std::string>(); };
    kitchen.Serve("Data/Config/" + setting("ConfigInternalVersion") + ".bytes",
                  Seal(document.dump(), setting("AESKey"), setting("AESIVector")));
  } catch (const std::exception& error) {
    throw CookError(settingsFile, 1, error.what());
  }
}

}  // namespace Cooker
