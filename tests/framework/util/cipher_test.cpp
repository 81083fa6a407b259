/*
 * Checks the encryption, digest, Base64 and compression helpers against results from other tools.
 * Where the output is fully determined, the expected text is written into the test; RSA encryption
 * is randomised, so there the openssl command and the helpers read each other's messages through
 * files in a scratch folder. Each group also feeds in damaged input or unsuitable keys and expects
 * an exception.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "framework/util/bytes_util.h"
#include "framework/util/encrypt_utils.h"
#include "framework/util/sealed_text.h"
#include "framework/util/zlib_helper.h"
#include "platform/codec/compression.h"
#include "platform/device/file.h"
#include "tests/framework/util/shell.h"
#include "tests/support/thrown.h"

// The fixed cipher texts and digests here were made by the openssl command, the zlib stream by Perl.
namespace Keltrin {
namespace {

using namespace std::string_literals;
using Base64EncodeUtil::Base64DecodeBytes;
using Base64EncodeUtil::Base64EncodeString;
using Platform::CodecError;
using testing::HasSubstr;
using Testing::MessageThrownBy;
namespace File = Platform::File;

// Seal and Open take no key argument, so the tests depend on these globals. They are set again
// before each test, and the expected cipher texts hold only for these two values.
struct SealedTextTest : testing::Test {
  SealedTextTest() {
    EncryptConst::AES_Key = "0123456789abcdef";
    EncryptConst::AES_IVector = "fedcba9876543210";
  }
};

TEST_F(SealedTextTest, MatchesOpensslInBothDirections) {
  // The padding is zeros, not a counted pad: sixteen letters stay one block of 16 bytes, seventeen
  // become two. The é takes two bytes, so that text has 15 characters in 16 bytes; one zero fills
  // it to 16 characters, which makes 17 bytes and hence two blocks.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"exactly sixteen!", "IOrvePe05FP0fdnqOmcXHg=="},
      {"seventeen letters", "5+T5R5jqH3nVyecxRDqbRs/g4L/a74ESeAC8PkaRWc4="},
      // Both would fit one block, were they not first filled to 16 units.
      {"caféau lait sil", "lfYx7FyjLbTPhzlRPUfME8GJ+GF2H83dv3t74EwIcW8="},
      {"钓鱼🐟", "iQSoRWsWRrCu7WMH5CICjMuRNhYjvUFvVpVxWRKAtJY="},
      {std::string(16, '\0'), "C0vWcfZwfwm4OMPWyhxqPQ=="}};
  for (const auto& [text, sealed] : cases) {
    EXPECT_EQ(SealedText::Seal(text), sealed);
    // White space around the Base64 text is accepted.
    EXPECT_EQ(SealedText::Open(" " + sealed + "\r\n"), text);
  }
  // The s suffix keeps all twelve characters; a plain literal would end at the zero. What comes
  // back stops at that zero, whereas the sixteen zeros above come back whole.
  EXPECT_EQ(SealedText::Seal("short\0hidden"s), "fFC5Ud2DqHcI0j9qlQrDHQ==");
  EXPECT_EQ(SealedText::Open("fFC5Ud2DqHcI0j9qlQrDHQ=="), "short");
}

TEST_F(SealedTextTest, SaysWhatIsWrongWithMalformedInput) {
  for (const char* text : {"QUJ", "QU*D", "QQ=A", "Q===", "====", "QQ==QQ==", "QUJ\xC3"}) {
    EXPECT_THAT(MessageThrownBy<CodecError>([&] { SealedText::Open(text); }), HasSubstr("Invalid Base64"))
        << text;
  }
  // "QUJD" is valid Base64 for three bytes, so it gets past the decoder and fails on the block
  // length.
  EXPECT_THAT(MessageThrownBy([] { SealedText::Open("QUJD"); }), HasSubstr("multiple of 16"));
  EXPECT_THROW(AESEncryptUtil::Encrypt("a", "short", EncryptConst::AES_IVector), CodecError);
  EXPECT_THROW(AESEncryptUtil::Encrypt("a", EncryptConst::AES_Key, "short"), CodecError);
}

TEST(Base64Text, KeepsAByteOrderMarkAndRepairsBadBytes) {
  EXPECT_EQ(Base64EncodeUtil::Base64Encode("a"), "YQ==");
  // The bytes are EF BB BF 61 FF. The first three stay as the byte order mark, and FF, which is
  // never valid in UTF-8, becomes the replacement character.
  EXPECT_EQ(Base64EncodeUtil::Base64Decode("77u/Yf8="), "\uFEFFa\uFFFD");
}

TEST(ZlibHelper, ReadsAndWritesTheStreamsOfOtherTools) {
  const std::string text = R"({"fish":"鱼鱼鱼鱼鱼鱼鱼鱼"})";
  EXPECT_EQ(ZlibHelper::DecompressString("eJyrVkrLLM5QslJ6uXEPVqRUCwBo0xYV"), text);
  // Level 0 stores, so RFC 1950 fixes every byte: header, block, length and its complement, data, Adler-32.
  EXPECT_EQ(BytesUtil::GetHexDesc(ZlibHelper::CompressBytes("abc", 0)),
            "78 01 01 03 00 FC FF 61 62 63 02 4D 01 27");

  const std::string large(100'000, 'x');
  EXPECT_EQ(ZlibHelper::DecompressString(ZlibHelper::CompressString(large, 9)), large);
  // The different ending shows that the last part of the stream is copied too.
  std::istringstream input(large + "end");
  std::ostringstream output;
  ZlibHelper::CopyStream(input, output);
  EXPECT_EQ(output.str(), input.str());
}

TEST(ZlibHelper, RefusesDamagedCutAndOversizedStreams) {
  std::string stream = ZlibHelper::CompressBytes(std::string(100'000, 'x'));
  // The limit is one byte below the real size, so an output that outgrows it by a single byte is
  // refused.
  EXPECT_THROW(Platform::Compression::Inflate(stream, 99'999), CodecError);
  // Every proper prefix must fail, the empty one included; a cut stream must not pass as a shorter
  // text.
  for (size_t size = 0; size < stream.size(); ++size) {
    EXPECT_THROW(ZlibHelper::DeCompressBytes(stream.substr(0, size)), CodecError) << size;
  }
  // The last byte belongs to the checksum, so the data still inflates completely and only the
  // final comparison can fail.
  stream.back() ^= 1;
  EXPECT_THAT(MessageThrownBy([&] { ZlibHelper::DeCompressBytes(stream); }),
              HasSubstr("incorrect data check"));
}

// The same bytes give lower-case digits for a file and upper-case ones for a string, so the two
// results cannot be compared directly. An empty string has no digest here, only nullopt.
TEST(Md5, MatchesOpensslForTextsAndFiles) {
  Testing::EnterScratchFolder();
  File::Write("fish.txt", "钓鱼 fish");
  EXPECT_EQ(MD5EncryptUtil::GetFileMD5("fish.txt"), "46bdf3e104fcea2fd02f24e40c333895");
  EXPECT_EQ(MD5EncryptUtil::GetStringMD5("钓鱼 fish"), "46BDF3E104FCEA2FD02F24E40C333895");
  EXPECT_EQ(MD5EncryptUtil::GetStringMD5(""), std::nullopt);
  EXPECT_THAT(MessageThrownBy([] { MD5EncryptUtil::GetFileMD5("none"); }),
              testing::StartsWith("GetFileMD5 fail error: "));
}

// Unlike the AES helper, this one adds padding even to a full block: "8 bytes!" encrypts to 16
// bytes. Encrypted data must therefore be a multiple of 8 bytes long, which "seven b" is not.
TEST(Des, MatchesOpenssl) {
  for (const auto& [data, cipher] :
       {std::pair{"a fish in DES", "OJG8U/ksf65j9RFtuk0Scw=="}, {"8 bytes!", "W8QG0fyagiLruNagVu0twQ=="}}) {
    EXPECT_EQ(Base64EncodeString(DESEncryptUtil::Encrypt(data, "12345678", "abcdefgh")), cipher);
    EXPECT_EQ(DESEncryptUtil::Decrypt(Base64DecodeBytes(cipher), "12345678", "abcdefgh"), data);
  }
  EXPECT_THROW(DESEncryptUtil::Decrypt("seven b", "12345678", "abcdefgh"), CodecError);
  EXPECT_THROW(DESEncryptUtil::Encrypt("a", "short", "abcdefgh"), CodecError);
}

/// The private key as a recipe from which the openssl command builds its own key file.
std::string KeyRecipe(const std::string& xml) {
  std::string recipe = "asn1=SEQUENCE:key\n[key]\nversion=INTEGER:0\n";
  // The order is part of the format: a PKCS#1 private key is a plain sequence, and openssl tells
  // the numbers apart by position, not by these names.
  for (const std::string name : {"Modulus", "Exponent", "D", "P", "Q", "DP", "DQ", "InverseQ"}) {
    // The brackets keep "<D>" from matching "<DP>"; the 2 added to the name's length steps over
    // them. The value then runs to the next "<", which Base64 never contains.
    const size_t start = xml.find("<" + name + ">") + name.size() + 2;
    std::string hex =
        BytesUtil::GetHexDesc(Base64DecodeBytes(xml.substr(start, xml.find('<', start) - start)));
    std::erase(hex, ' ');
    recipe += name + "=INTEGER:0x" + hex + "\n";
  }
  return recipe;
}

TEST(Rsa, ExchangesKeysAndMessagesWithOpenssl) {
  Testing::EnterScratchFolder();
  std::string privateKey, publicKey;
  RSAEncryptUtil::GenerateKey(privateKey, publicKey);
  File::Write("recipe", KeyRecipe(privateKey));
  File::Write("ours", RSAEncryptUtil::Encrypt("from the game", publicKey));
  // The commands are chained, so the first failure stops the rest. openssl rebuilds our key and
  // checks that its numbers fit together, then reads our message and writes one of its own.
  ASSERT_TRUE(Testing::Shell(
      "openssl asn1parse -genconf recipe -noout -out key.der &&"
      "openssl rsa -inform DER -in key.der -check -noout | grep -q 'RSA key ok' &&"
      "openssl pkeyutl -decrypt -keyform DER -inkey key.der -in ours -out read &&"
      "printf 'from openssl' | openssl pkeyutl -encrypt -keyform DER -inkey key.der -out theirs"));
  // 128 bytes is the size of a 1024-bit modulus. PKCS#1 padding takes at least 11 of them, which
  // leaves 117 for the message, so 118 is refused below.
  EXPECT_EQ(File::Read("ours").size(), 128u);
  EXPECT_EQ(File::Read("read"), "from the game");
  EXPECT_EQ(RSAEncryptUtil::Decrypt(File::Read("theirs"), privateKey), "from openssl");

  EXPECT_THROW(RSAEncryptUtil::Decrypt(File::Read("theirs"), publicKey), CodecError);
  EXPECT_THROW(RSAEncryptUtil::Encrypt(std::string(118, 'x'), publicKey), CodecError);
  EXPECT_THROW(RSAEncryptUtil::Encrypt("a", "<RSAKeyValue/>"), CodecError);
}

TEST(Xor, IsItsOwnInverse) {
  const std::string text = "longer than the table: 鱼";
  std::string buffer = text;
  // Encrypt changes the buffer in place as well as returning it; the next line relies on that to
  // get the text back.
  EXPECT_NE(XorEncryptUtil::Encrypt(buffer), text);
  EXPECT_EQ(XorEncryptUtil::DecryptString(buffer), text);
}

}  // namespace
}  // namespace Keltrin
