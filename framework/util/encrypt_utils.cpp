#include "framework/util/encrypt_utils.h"

#include "framework/util/bytes_util.h"
#include "framework/util/encoding.h"
#include "framework/util/text_format.h"
#include "platform/codec/base64.h"
#include "platform/codec/crypto.h"
#include "platform/device/file.h"

namespace Keltrin {
namespace {

namespace Crypto = Platform::Crypto;
using Crypto::Direction;
using Crypto::RsaKey;

constexpr int kRsaBits = 1024;

constexpr std::pair<std::string_view, std::string RsaKey::*> kRsaElements[] = {
    {"Modulus", &RsaKey::modulus},
    {"Exponent", &RsaKey::exponent},
    {"P", &RsaKey::p},
    {"Q", &RsaKey::q},
    {"DP", &RsaKey::dp},
    {"DQ", &RsaKey::dq},
    {"InverseQ", &RsaKey::inverseQ},
    {"D", &RsaKey::d}};

constexpr unsigned char kXorTable[] = {0x5B, 0x21, 0xC7, 0x0E, 0x93, 0x6A,
                                       0xF4, 0x38, 0xAD, 0x17, 0x82, 0xD9};

std::string Md5Digits(std::string_view bytes) {
  std::string digits = BytesUtil::GetHexDesc(Crypto::Md5(bytes));
  std::erase(digits, ' ');
  return digits;
}

std::string KeyToXml(const RsaKey& key) {
  std::string xml;
  for (const auto& [element, member] : kRsaElements) {
    if (!(key.*member).empty())
      xml += TextFormat::Format("<{0}>{1}</{0}>", element, Platform::Base64::Encode(key.*member));
  }
  return "<RSAKeyValue>" + xml + "</RSAKeyValue>";
}

RsaKey KeyFromXml(std::string_view xml) {
  RsaKey key;
  for (const auto& [element, member] : kRsaElements) {
    const std::string tag = TextFormat::Format("<{0}>", element);
    const size_t start = xml.find(tag);
    if (start == xml.npos) continue;
    const std::string_view content = xml.substr(start + tag.size());
    key.*member = Platform::Base64::Decode(content.substr(0, content.find('<')));
  }
  return key;
}

}  // namespace

std::optional<std::string> MD5EncryptUtil::GetStringMD5(std::string_view str) {
  if (str.empty()) return std::nullopt;
  return Md5Digits(EncodeConst::UTF8.GetBytes(str));
}

std::string MD5EncryptUtil::GetFileMD5(const std::filesystem::path& file) {
  try {
    return TextFormat::ToLower(Md5Digits(Platform::File::Read(file)));
  } catch (const std::exception& failure) {
    throw std::runtime_error(std::string("GetFileMD5 fail error: ") + failure.what());
  }
}

void RSAEncryptUtil::GenerateKey(std::string& privateKey, std::string& publicKey) {
  const RsaKey key = Crypto::GenerateRsaKey(kRsaBits);
  privateKey = KeyToXml(key);
  publicKey = KeyToXml({.modulus = key.modulus, .exponent = key.exponent});
}

std::string RSAEncryptUtil::Encrypt(std::string_view data, std::string_view publicKey) {
  return Crypto::Rsa(Direction::Encrypt, data, KeyFromXml(publicKey));
}

std::string RSAEncryptUtil::Decrypt(std::string_view data, std::string_view privateKey) {
  return Crypto::Rsa(Direction::Decrypt, data, KeyFromXml(privateKey));
}

std::string& XorEncryptUtil::Encrypt(std::string& buffer) {
  for (size_t i = 0; i < buffer.size(); ++i)
    buffer[i] = static_cast<char>(buffer[i] ^ kXorTable[i % std::size(kXorTable)]);
  return buffer;
}

std::string XorEncryptUtil::EncryptString(std::string& buffer) {
  return EncodeConst::UTF8.GetString(Encrypt(buffer));
}

std::string DESEncryptUtil::Encrypt(std::string_view data, std::string_view desrgbKey,
                                    std::string_view desrgbIV) {
  return Crypto::DesCbc(Direction::Encrypt, data, desrgbKey, desrgbIV);
}

std::string DESEncryptUtil::Decrypt(std::string_view data, std::string_view desrgbKey,
                                    std::string_view desrgbIV) {
  return Crypto::DesCbc(Direction::Decrypt, data, desrgbKey, desrgbIV);
}

}  // namespace Keltrin
