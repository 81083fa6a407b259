/*
 * Builds tiny PNG and JPEG files by hand whose headers claim large pictures, and checks that
 * decoding refuses them without using the memory. The helpers nest: numbers go into chunks, chunks
 * into a file, and AsBytes hands the file to the decoder. A real photo shows that the limits leave
 * ordinary files alone.
 */
#include "platform/render/bitmap.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>
#include <iterator>

#include "platform/codec/compression.h"

using namespace Platform;

namespace {

// Only a view: the string has to outlive the decoding.
std::span<const std::uint8_t> AsBytes(const std::string& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

// Highest byte first, dropping what does not fit: 9000 in two bytes is 0x23 0x28.
std::string BigEndian(std::uint32_t value, int byteCount) {
  std::string bytes;
  for (int i = byteCount - 1; i >= 0; --i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
  return bytes;
}

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the polynomial
    // is applied just when that bit is set.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

std::string PngChunk(std::string_view type, const std::string& data) {
  const std::string body = std::string(type) + data;
  // The length counts the data alone, while the checksum covers the type as well.
  return BigEndian(static_cast<std::uint32_t>(data.size()), 4) + body + BigEndian(Crc32(body), 4);
}

/// A well-formed PNG header that claims the size, with next to no pixel data behind it.
std::string PngClaiming(std::uint32_t width, std::uint32_t height) {
  const std::string header = BigEndian(width, 4) + BigEndian(height, 4) + std::string("\x08\x06\0\0\0", 5);
  return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", header) +
         PngChunk("IDAT", Compression::Deflate(std::string(100, '\0'))) + PngChunk("IEND", "");
}

/// A frame header that claims the size, and a scan without data.
std::string JpegClaiming(std::uint32_t width, std::uint32_t height) {
  // JPEG segment lengths include their own two bytes, and the height comes before the width.
  return "\xFF\xD8\xFF\xC0" + BigEndian(11, 2) + "\x08" + BigEndian(height, 2) + BigEndian(width, 2) +
         std::string("\x01\x01\x11\x00", 4) + "\xFF\xDA" + BigEndian(8, 2) +
         std::string("\x01\x01\x00\x00\x3F\x00", 6) + "\xFF\xD9";
}

long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux counts this in kilobytes. It is a peak that does not fall again, so the test compares
  // two readings.
  return usage.ru_maxrss / 1024;
}

TEST(Bitmap, RefusesAClaimedHugeSizeBeforeMakingRoomForIt) {
  // About a hundred bytes each, which the decoder would answer with a gigabyte of blank pixels.
  const long before = PeakMegabytes();
  // 16000 x 16000 at four bytes a pixel is about a gigabyte. 100 x 9000 would take just 3.6 MB and
  // is refused all the same, so a long side is enough.
  for (const std::string& bomb : {PngClaiming(16000, 16000), JpegClaiming(16000, 16000),
                                  PngClaiming(100, 9000), JpegClaiming(9000, 100)}) {
    EXPECT_FALSE(Bitmap::Decode(AsBytes(bomb)));
  }
  EXPECT_LT(PeakMegabytes() - before, 100);
}

TEST(Bitmap, StillReadsAnOrdinaryPhoto) {
  std::ifstream in(SMALL_JPEG, std::ios::binary);
  const std::string jpeg((std::istreambuf_iterator<char>(in)), {});
  const std::optional<Bitmap> photo = Bitmap::Decode(AsBytes(jpeg));
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->Width(), 3);
  EXPECT_EQ(photo->Height(), 2);
}

}  // namespace
