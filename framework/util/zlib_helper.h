#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

/// zlib streams (RFC 1950), as bytes or as Base64 text. Damaged input throws Platform::CodecError.
namespace Keltrin::ZlibHelper {

inline constexpr int Zlib_Buffer_Size = 10000;

/// `compressRate` runs from 0 to 9; -1 is zlib's default.
std::string CompressBytes(std::string_view orgBytes, int compressRate = -1);
std::string DeCompressBytes(std::string_view compressedBytes);

std::string CompressString(std::string_view sourceString, int compressRate = -1);
std::string DecompressString(std::string_view sourceString);

/// Copies all of `input` and flushes `output`; throws std::ios_base::failure when either breaks.
void CopyStream(std::istream& input, std::ostream& output);

/// The bytes themselves as text. Despite the name, nothing is inflated.
std::string GetStringByGZIPData(std::string_view zipData);

}  // namespace Keltrin::ZlibHelper
