#pragma once

#include <string>
#include <string_view>

#include "framework/util/encoding.h"

/// Byte arrays, which travel in `std::string`, and their dump texts.
namespace Keltrin::BytesUtil {

/// The encoding of `String2Bytes` and `Bytes2String`.
inline const Encoding& TextEncode = EncodeConst::UTF8;

std::string Concat(std::string_view bytes1, std::string_view bytes2);
std::string String2Bytes(std::string_view text);
std::string Bytes2String(std::string_view bytes);

/// "01 AB FF"
std::string GetHexDesc(std::string_view bytes);
/// "1 171 255"
std::string GetByteDesc(std::string_view bytes);

/// Each part gives its low 8 bits. A part that is empty or no number throws std::invalid_argument.
std::string GetBytesByHexDesc(std::string_view desc);
std::string GetBytesByByteDesc(std::string_view desc);

}  // namespace Keltrin::BytesUtil
