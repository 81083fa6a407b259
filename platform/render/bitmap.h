#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/math.h"

namespace Platform {

/// Eight bits a channel; the colour is not multiplied by the alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(const Color& color);
  std::uint8_t Brightness() const { return static_cast<std::uint8_t>((r * 77 + g * 150 + b * 29) >> 8); }
  bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  /// Reads PNG or JPEG; nothing for any other bytes or for an absurdly large picture.
  static std::optional<Bitmap> Decode(std::span<const std::uint8_t> encoded);
  static std::optional<Bitmap> Load(const std::filesystem::path& file);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  bool IsEmpty() const { return m_pixels.empty(); }
  std::span<Pixel> Pixels() { return m_pixels; }
  std::span<const Pixel> Pixels() const { return m_pixels; }
  /// Throws for a point outside the picture.
  Pixel At(int x, int y) const;

  /// What lies outside this picture comes out transparent black.
  Bitmap Crop(int x, int y, int width, int height) const;
  /// Replaces pixels without blending; what falls outside this picture is dropped.
  void Paste(const Bitmap& source, int x, int y);

  enum class Channels { Rgb, Rgba };
  /// Replaces the file; throws when it cannot be written.
  void SavePng(const std::filesystem::path& file, Channels channels = Channels::Rgb) const;

 private:
  int m_width = 0;
  int m_height = 0;
  std::vector<Pixel> m_pixels;
};

}  // namespace Platform
