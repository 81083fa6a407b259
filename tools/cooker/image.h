#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Cooker {

struct Size {
  int width = 0;
  int height = 0;

  int64_t Area() const { return int64_t{width} * height; }
};

/// Pixels with straight (not premultiplied) alpha, top row first.
class Image {
 public:
  struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
  };

  explicit Image(Size size) : m_size(size), m_pixels(size.Area()) {}

  static Image FromPng(std::string_view png);
  static Size SizeOfPng(std::string_view png);
  std::string ToPng() const;

  Pixel& At(int x, int y) { return m_pixels[size_t(y) * m_size.width + x]; }
  const Pixel& At(int x, int y) const { return m_pixels[size_t(y) * m_size.width + x]; }

  /// Gives clear pixels the colour of the paint next to them, `reach` pixels far. Filtering mixes clear
  /// pixels in, and black ones would show as a dark fringe.
  void BleedColours(int reach);

  /// Copies `picture` to (x, y) and repeats its outermost pixels `border` times around it, so that
  /// filtering at its edge never reaches a neighbour.
  void PasteExtruded(const Image& picture, int x, int y, int border);

 private:
  Size m_size;
  std::vector<Pixel> m_pixels;
};

}  // namespace Cooker
