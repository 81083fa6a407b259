#include <gmock/gmock.h>

#include "framework/core/app_const.h"
#include "framework/net/json_encrypt_util.h"
#include "framework/net/log_mask.h"
#include "framework/net/net_util.h"
#include "framework/util/sealed_text.h"

namespace Keltrin {
namespace {

std::string Hex(std::string_view bytes) {
  std::string hex;
  for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
  return hex;
}

TEST(JsonEncryptUtil, BuildsTheBinaryFrame) {
  EncryptConst::AES_Key = "0123456789abcdef";
  EncryptConst::AES_IVector = "fedcba9876543210";
  AppConst::PackageName = "com.brineluck.fishing";
  const std::string json = R"({"type":"C2S_invited","data":{"code":"FJORD"}})";
  // From `openssl enc -aes-128-cbc -nopad` on the text filled with zero bytes.
  const std::string cipherText =
      "83fd351f4f4ad44774e6ef208d9c98796fa43aef9cbb44e4c2a679b9f74e75db4ec10356a398ddf73cc27d3ffc581835";

  const std::pair<std::size_t, std::size_t> fillerByNameLength[] = {{11, 32}, {234, 255}, {235, 0}};
  for (const auto& [nameLength, filler] : fillerByNameLength) {
    const std::string frame = JsonEncryptUtil::Encrypt(nameLength, json);
    EXPECT_EQ(static_cast<unsigned char>(frame[0]), filler);
    EXPECT_THAT(frame.substr(1, filler), testing::MatchesRegex("[a-z0-9]*"));
    EXPECT_EQ(Hex(frame.substr(1 + filler)), cipherText);
    EXPECT_EQ(JsonEncryptUtil::Decrypt(frame), json);
  }
}

TEST(MaskSecrets, HidesTheValuesAndNothingElse) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"purchaseToken" : "a\"b\\","n":"c","firebase_token":"d"})",
       R"({"purchaseToken" : "***","n":"c","firebase_token":"***"})"},
      {R"({"json":"{\"purchaseToken\":\"a\\\"b\",\"n\":1}"})",
       R"({"json":"{\"purchaseToken\":\"***\",\"n\":1}"})"},
      {R"({"firebase_token":"cut sho)", R"({"firebase_token":"***)"},
      {R"({"firebase_token":null,"firebase_tokens":"a","list":["purchaseToken","b"],"purchaseToken)",
       nullptr},
  };
  for (const auto& [text, masked] : cases) EXPECT_EQ(MaskSecrets(text), masked ? masked : text);
}

TEST(NetEndianUtil, PutsTheHighByteFirst) {
  using Bytes = std::array<std::uint8_t, 4>;
  const std::uint32_t network = NetEndianUtil::HostToNetworkOrder(0x01020304u);
  EXPECT_EQ(std::bit_cast<Bytes>(network), (Bytes{1, 2, 3, 4}));
  EXPECT_EQ(NetEndianUtil::NetworkToHostOrder(network), 0x01020304u);
}

TEST(NetUtil, ListsOnlyRealHardwareAddresses) {
  EXPECT_THAT(NetUtil::GetMacList(), testing::Each(testing::MatchesRegex("([0-9A-F]{2})+")));
}

}  // namespace
}  // namespace Keltrin
