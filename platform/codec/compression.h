#pragma once

#include <string>
#include <string_view>

#include "platform/codec/codec_error.h"

/// zlib streams (RFC 1950).
namespace Platform::Compression {

inline constexpr int kDefaultLevel = -1;

/// A few kilobytes from a peer can inflate to gigabytes; nothing that the game reads comes near this.
inline constexpr size_t kMaxInflatedSize = size_t{256} << 20;

/// Levels run from 0, stored, to 9, smallest.
std::string Deflate(std::string_view bytes, int level = kDefaultLevel);

/// Refuses a stream that is damaged, cut short or larger than `maxSize` once inflated.
std::string Inflate(std::string_view stream, size_t maxSize = kMaxInflatedSize);

}  // namespace Platform::Compression
