/*
 * Deflates and inflates bytes, and builds the text functions on that: packing goes from encoded
 * bytes through deflate to Base64, and unpacking runs the same steps backwards.
 */
#include "framework/util/zlib_helper.h"

#include <istream>
#include <ostream>

#include "framework/util/encoding.h"
#include "platform/codec/base64.h"
#include "platform/codec/compression.h"

namespace Keltrin::ZlibHelper {

std::string CompressBytes(std::string_view orgBytes, int compressRate) {
  return Platform::Compression::Deflate(orgBytes, compressRate);
}

std::string DeCompressBytes(std::string_view compressedBytes) {
  return Platform::Compression::Inflate(compressedBytes);
}

std::string CompressString(std::string_view sourceString, int compressRate) {
  return Platform::Base64::Encode(CompressBytes(EncodeConst::UTF8.GetBytes(sourceString), compressRate));
}

std::string DecompressString(std::string_view sourceString) {
  return EncodeConst::UTF8.GetString(DeCompressBytes(Platform::Base64::Decode(sourceString)));
}

void CopyStream(std::istream& input, std::ostream& output) {
  // Input of 25000 bytes passes as 10000, 10000 and 5000. The short last read fails the stream but
  // still reports its count, so the loop tests gcount.
  char buffer[Zlib_Buffer_Size];
  while (input.read(buffer, sizeof buffer).gcount() > 0) output.write(buffer, input.gcount());
  // A normal end of input also sets the fail state, so only bad() tells a read error apart.
  if (!output.flush() || input.bad()) throw std::ios_base::failure("The stream could not be copied");
}

std::string GetStringByGZIPData(std::string_view zipData) { return EncodeConst::UTF8.GetString(zipData); }

}  // namespace Keltrin::ZlibHelper
