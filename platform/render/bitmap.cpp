/*
 * Turns PNG and JPEG data into arrays of RGBA pixels and back, and copies rectangles between such
 * arrays. Decode and Load wrap their input in an SDL stream and share Read, which identifies the
 * format, checks the size in the header, and only then decodes. Saving runs the other way, through
 * a surface and a string in memory to the file. Unreadable input gives an empty optional, while a
 * failed save throws.
 */
#include "platform/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace Platform {
namespace {

/// Pictures also arrive from the network, where a few bytes can claim any size.
constexpr int kMaxSide = 8192;
constexpr int kPixelBytes = sizeof(Pixel);

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

std::uint8_t ToByte(float channel) {
  // A NaN fails the comparison and becomes 0 like a negative value. 0.5 gives 127.5 + 0.5 = 128.
  return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.f) * 255 + 0.5f) : 0;
}

struct Size {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// `byteCount` may be 4 at most, the size of the buffer. A short read gives nothing, which is how
// the header scans notice the end of the data.
std::optional<std::uint32_t> ReadBigEndian(SDL_RWops* source, int byteCount) {
  std::uint8_t bytes[4];
  if (SDL_RWread(source, bytes, 1, byteCount) != static_cast<std::size_t>(byteCount)) return std::nullopt;
  std::uint32_t value = 0;
  for (int i = 0; i < byteCount; ++i) value = value << 8 | bytes[i];
  return value;
}

/// The header chunk must come first.
std::optional<Size> PngSize(SDL_RWops* source) {
  constexpr std::uint32_t kHeaderChunk = 0x49484452;  // "IHDR"
  // Skips the 8 bytes of the signature and the 4 of the first chunk's length, which leaves the
  // stream at the chunk's type.
  SDL_RWseek(source, 12, RW_SEEK_CUR);
  if (ReadBigEndian(source, 4) != kHeaderChunk) return std::nullopt;
  const auto width = ReadBigEndian(source, 4);
  const auto height = ReadBigEndian(source, 4);
  if (!width || !height) return std::nullopt;
  return Size{*width, *height};
}

/// From the first frame header, which is the one that is decoded.
std::optional<Size> JpegSize(SDL_RWops* source) {
  SDL_RWseek(source, 2, RW_SEEK_CUR);  // The start of the image.
  while (true) {
    std::optional<std::uint32_t> marker = ReadBigEndian(source, 1);
    if (!marker) return std::nullopt;
    if (*marker != 0xFF) continue;  // Stray bytes between segments, which the decoder skips too.
    // Any number of 0xFF fill bytes may stand before the marker's code. At the end of the data the
    // empty optional differs from 0xFF, so the loop stops there too.
    do {
      marker = ReadBigEndian(source, 1);
    } while (marker == 0xFF);
    if (!marker) return std::nullopt;
    // These codes have no length field; reading one would take unrelated bytes for a length.
    const bool isStandalone = *marker <= 0x01 || (*marker >= 0xD0 && *marker <= 0xD8);
    if (isStandalone) continue;
    if (*marker == 0xD9 || *marker == 0xDA) return std::nullopt;  // The image ended, or its data began.
    const auto length = ReadBigEndian(source, 2);
    // The length counts its own two bytes, so a smaller one is malformed and would wrap around in
    // the unsigned `*length - 2` below.
    if (!length || *length < 2) return std::nullopt;
    // 0xC4, 0xC8 and 0xCC lie among the codes of the frame headers but do not carry a picture's
    // size.
    const bool isFrame = *marker <= 0xCF && *marker != 0xC4 && *marker != 0xC8 && *marker != 0xCC;
    if (!isFrame) {
      SDL_RWseek(source, *length - 2, RW_SEEK_CUR);
      continue;
    }
    // Read only to get past it; the height then comes before the width.
    const auto precision = ReadBigEndian(source, 1);
    const auto height = ReadBigEndian(source, 2);
    const auto width = ReadBigEndian(source, 2);
    if (!precision || !height || !width) return std::nullopt;
    return Size{*width, *height};
  }
}

/// What the header claims, read before the decoder makes room for it; the stream goes back to where it was.
std::optional<Size> ClaimedSize(SDL_RWops* source, bool isPng) {
  const Sint64 start = SDL_RWtell(source);
  const std::optional<Size> size = isPng ? PngSize(source) : JpegSize(source);
  SDL_RWseek(source, start, RW_SEEK_SET);
  return size;
}

std::optional<Bitmap> Read(const Stream& stream) {
  if (!stream) return std::nullopt;
  SDL_RWops* source = stream.get();
  const bool isPng = IMG_isPNG(source);
  if (!isPng && !IMG_isJPG(source)) return std::nullopt;
  const std::optional<Size> claimed = ClaimedSize(source, isPng);
  if (!claimed || claimed->width > kMaxSide || claimed->height > kMaxSide) return std::nullopt;

  const Surface decoded(isPng ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source), SDL_FreeSurface);
  // The limit is applied again to what the decoder really produced, which need not agree with the
  // header scan.
  if (!decoded || decoded->w > kMaxSide || decoded->h > kMaxSide) return std::nullopt;

  Surface converted(nullptr, SDL_FreeSurface);
  if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
    converted.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return std::nullopt;
  }
  const SDL_Surface& rgba = converted ? *converted : *decoded;
  Bitmap bitmap(rgba.w, rgba.h);
  // Both formats are the same, so this just copies the rows and drops any padding in the surface's
  // pitch; a bitmap's rows are tightly packed.
  SDL_ConvertPixels(rgba.w, rgba.h, SDL_PIXELFORMAT_RGBA32, rgba.pixels, rgba.pitch, SDL_PIXELFORMAT_RGBA32,
                    bitmap.Pixels().data(), rgba.w * kPixelBytes);
  return bitmap;
}

/// A write-only stream into a string. The PNG writer ignores failed writes, so files are written here.
Stream StreamInto(std::string& bytes) {
  Stream stream(SDL_AllocRW(), SDL_RWclose);
  if (!stream) throw std::bad_alloc();
  // The stream keeps only the address, so the string must outlive it.
  stream->hidden.unknown.data1 = &bytes;
  stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
  // SDL_RWclose ends up here, so this has to free the structure itself.
  stream->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return stream;
}

}  // namespace

Pixel Pixel::From(const Color& color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Bitmap::Bitmap(int width, int height, Pixel fill) : m_width(width), m_height(height) {
  if (width < 0 || height < 0) throw std::invalid_argument("A picture cannot have a negative size");
  // Widening before the multiplication keeps a large picture from overflowing int.
  m_pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

std::optional<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> encoded) {
  // SDL takes the size as an int, hence the upper bound.
  if (encoded.empty() || encoded.size() > INT_MAX) return std::nullopt;
  return Read({SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), SDL_RWclose});
}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
  // A file that does not open gives a null stream, which Read answers with nothing.
  return Read({SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose});
}

Pixel Bitmap::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) throw std::out_of_range("Pixel outside the picture");
  return m_pixels[static_cast<std::size_t>(y) * m_width + x];
}

Bitmap Bitmap::Crop(int x, int y, int width, int height) const {
  Bitmap part(width, height);
  // Shifting this picture back by (x, y) puts its column x at column 0 of the part. Pixels that
  // Paste does not reach keep the transparent fill.
  part.Paste(*this, -x, -y);
  return part;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
  // A source 10 wide pasted at x = -3 into a picture 5 wide gives left 0 and right 5, and each row
  // is read from source column 3 on.
  const int left = std::max(x, 0);
  const int right = std::min(x + source.m_width, m_width);
  if (left >= right) return;
  for (int row = std::max(y, 0); row < std::min(y + source.m_height, m_height); ++row) {
    std::copy_n(source.m_pixels.data() + static_cast<std::size_t>(row - y) * source.m_width + (left - x),
                right - left, m_pixels.data() + static_cast<std::size_t>(row) * m_width + left);
  }
}

void Bitmap::SavePng(const std::filesystem::path& file, Channels channels) const {
  const Uint32 format = channels == Channels::Rgb ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 0, format), SDL_FreeSurface);
  std::string bytes;
  // The order matters: an empty picture or a null surface stops the chain before the surface is
  // used. The final 0 tells the PNG writer not to close the stream, which the temporary does
  // itself.
  if (IsEmpty() || !surface ||
      SDL_ConvertPixels(m_width, m_height, SDL_PIXELFORMAT_RGBA32, m_pixels.data(), m_width * kPixelBytes,
                        format, surface->pixels, surface->pitch) != 0 ||
      IMG_SavePNG_RW(surface.get(), StreamInto(bytes).get(), 0) != 0) {
    throw std::runtime_error("Cannot encode " + file.string());
  }
  // The file is opened only after encoding succeeded, so a failure up to here leaves an existing
  // file as it was.
  std::ofstream output(file, std::ios::binary);
  output << bytes;
  // Closing flushes the buffer, so a late write error still shows in the check below.
  output.close();
  if (!output) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace Platform
