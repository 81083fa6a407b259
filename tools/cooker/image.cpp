/*
 * Reads and writes PNG through libpng and prepares pixels for filtered drawing. `Png` wraps
 * libpng's state so that it is freed on every way out, and `Image` always holds 8-bit RGBA in
 * tightly packed rows, whatever the file's own format. `BleedColours` and `PasteExtruded` then
 * work on those pixels directly.
 */
#include "tools/cooker/image.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace Cooker {
namespace {

/// One use of libpng's simplified interface.
struct Png : png_image {
  Png() : png_image{} { version = PNG_IMAGE_VERSION; }
  // Delegating first makes the object complete, so the destructor still frees it when `Check`
  // throws.
  explicit Png(std::string_view file) : Png() {
    Check(png_image_begin_read_from_memory(this, file.data(), file.size()));
  }
  Png(const Png&) = delete;
  ~Png() { png_image_free(this); }

  Size GetSize() const { return {int(width), int(height)}; }
  void Check(int succeeded) const {
    if (!succeeded) throw std::runtime_error(std::string("PNG: ") + message);
  }
};

}  // namespace

Image Image::FromPng(std::string_view file) {
  Png png(file);
  // Set between the two read calls, this makes libpng convert to RGBA.
  png.format = PNG_FORMAT_RGBA;
  Image image(png.GetSize());
  png.Check(png_image_finish_read(&png, nullptr, image.m_pixels.data(), 0, nullptr));
  return image;
}

Size Image::SizeOfPng(std::string_view file) { return Png(file).GetSize(); }

std::string Image::ToPng() const {
  Png png;
  png.width = m_size.width;
  png.height = m_size.height;
  png.format = PNG_FORMAT_RGBA;
  png.flags = PNG_IMAGE_FLAG_FAST;
  // An upper bound for the buffer; the write replaces it with the true length, to which the string
  // is then cut.
  png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string file(length, '\0');
  png.Check(png_image_write_to_memory(&png, file.data(), &length, 0, m_pixels.data(), 0, nullptr));
  file.resize(length);
  return file;
}

void Image::BleedColours(int reach) {
  std::vector<uint8_t> coloured(m_pixels.size());
  std::ranges::transform(m_pixels, coloured.begin(), [](Pixel pixel) { return pixel.a != 0; });

  for (int pass = 0; pass < reach; ++pass) {
    // Each pass looks at the state before it, so colour spreads one pixel a pass. With the live
    // state it would run along a whole row at once.
    const std::vector<uint8_t> before = coloured;
    for (int y = 0; y < m_size.height; ++y) {
      for (int x = 0; x < m_size.width; ++x) {
        if (before[y * m_size.width + x]) continue;
        int r = 0, g = 0, b = 0, count = 0;
        for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, m_size.height - 1); ++nearY) {
          for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, m_size.width - 1); ++nearX) {
            if (!before[nearY * m_size.width + nearX]) continue;
            const Pixel& near = At(nearX, nearY);
            r += near.r;
            g += near.g;
            b += near.b;
            ++count;
          }
        }
        if (count == 0) continue;
        // Neighbours with a red of 200 and 101 give 150. Alpha stays 0, so the picture looks the
        // same.
        At(x, y) = {uint8_t(r / count), uint8_t(g / count), uint8_t(b / count), 0};
        coloured[y * m_size.width + x] = true;
      }
    }
  }
}

void Image::PasteExtruded(const Image& picture, int x, int y, int border) {
  const auto [width, height] = picture.m_size;
  for (int row = -border; row < height + border; ++row) {
    for (int column = -border; column < width + border; ++column) {
      // Clamping repeats the edge: with a width of 3 and a border of 2, the columns read are 0, 0,
      // 0, 1, 2, 2, 2. The picture must not be empty, and the target needs room for the border, as
      // `At` checks no bounds.
      At(x + column, y + row) = picture.At(std::clamp(column, 0, width - 1), std::clamp(row, 0, height - 1));
    }
  }
}

}  // namespace Cooker
