/*
 * Builds and opens the encrypted frame: one length byte, that many filler characters, then the
 * cipher text. The reader needs only the first byte to find the cipher text, so it never has to
 * know the type name or package name behind the length.
 */
#include "framework/net/json_encrypt_util.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "framework/core/app_const.h"
#include "framework/util/sealed_text.h"
#include "framework/util/text_format.h"
#include "platform/core/random.h"

namespace Keltrin::JsonEncryptUtil {
namespace {

constexpr std::size_t kLengthFieldBytes = 1;
constexpr std::string_view kFillerAlphabet = "q7w2e9r4t0yu5i8op1as3df6ghjklzxcvbnm";

}  // namespace

std::string NoEncryptJsonProto(const BaseJsonProto& jsonProtoMsg, ProtoWriter type) {
  return type(jsonProtoMsg).Dump();
}

std::string EncryptJsonProto(const BaseJsonProto& jsonProtoMsg, ProtoWriter type) {
  return Encrypt(TextFormat::Utf16Length(jsonProtoMsg.type), NoEncryptJsonProto(jsonProtoMsg, type));
}

std::string Encrypt(std::size_t protoLength, std::string_view json) {
  // The sum is cut to one byte: lengths 8 and 20 give 28, while 250 and 10 give 4. The same cut
  // value is written and used as the filler count, so the frame stays consistent.
  const auto fillerLength =
      static_cast<std::uint8_t>(protoLength + TextFormat::Utf16Length(AppConst::PackageName));
  return static_cast<char>(fillerLength) + GetRandomChars(fillerLength) + AESEncryptUtil::Encrypt(json);
}

std::string Decrypt(std::string_view data) {
  if (data.empty()) throw std::invalid_argument("The frame is empty");
  // The cast keeps lengths above 127 from turning negative where `char` is signed. A first byte of
  // 28 puts the cipher text at offset 29.
  const std::size_t start = kLengthFieldBytes + static_cast<std::uint8_t>(data.front());
  if (start > data.size()) throw std::invalid_argument("The frame ends inside its filler");
  return AESEncryptUtil::Decrypt(data.substr(start));
}

std::string GetRandomChars(int length) {
  std::string filler;
  for (int i = 0; i < length; ++i) {
    // With 36 characters, 0.5 gives index 18, and 1 gives 36, which the `min` below brings back to
    // 35.
    const auto index =
        static_cast<std::size_t>(std::ceil(Platform::Random::Value() * kFillerAlphabet.size()));
    filler += kFillerAlphabet[std::min(index, kFillerAlphabet.size() - 1)];
  }
  return filler;
}

}  // namespace Keltrin::JsonEncryptUtil
