#include "framework/util/bytes_util.h"

#include <charconv>
#include <cstdint>

#include "framework/util/split_util.h"
#include "framework/util/text_format.h"

namespace Keltrin::BytesUtil {
namespace {

std::string Dump(std::string_view bytes, std::string_view format) {
  std::string desc;
  for (const unsigned char byte : bytes)
    desc.append(desc.empty() ? "" : " ").append(TextFormat::ToText(byte, format));
  return desc;
}

std::string ReadDump(std::string_view desc, int base) {
  std::string bytes;
  for (const std::string_view part : SplitUtil::Split(desc, ' ')) {
    int64_t number = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number, base);
    if (error != std::errc{} || end != part.data() + part.size()) {
      throw std::invalid_argument(TextFormat::Format("\"{0}\" is not a number in base {1}", part, base));
    }
    bytes += static_cast<char>(number);
  }
  return bytes;
}

}  // namespace

std::string Concat(std::string_view bytes1, std::string_view bytes2) {
  return std::string(bytes1).append(bytes2);
}
std::string String2Bytes(std::string_view text) { return TextEncode.GetBytes(text); }
std::string Bytes2String(std::string_view bytes) { return TextEncode.GetString(bytes); }
std::string GetHexDesc(std::string_view bytes) { return Dump(bytes, "X2"); }
std::string GetByteDesc(std::string_view bytes) { return Dump(bytes, ""); }
std::string GetBytesByHexDesc(std::string_view desc) { return ReadDump(desc, 16); }
std::string GetBytesByByteDesc(std::string_view desc) { return ReadDump(desc, 10); }

}  // namespace Keltrin::BytesUtil
