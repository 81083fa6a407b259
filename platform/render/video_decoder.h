#pragma once

#include <filesystem>
#include <memory>

#include "platform/render/bitmap.h"

namespace Platform {

/// Reads the pictures of a local video file in order. FFmpeg is loaded when the first file is opened, so a
/// game that plays no video neither needs it nor pays for it. Every failure throws, with a text to show.
class VideoDecoder {
 public:
  explicit VideoDecoder(const std::filesystem::path& file);
  ~VideoDecoder();

  /// Moves on to the next frame, the first one at first. False at the end.
  bool Advance();
  /// Seconds from the start at which the present frame gives way to the next.
  double FrameEnd() const { return m_frameEnd; }
  Bitmap Picture();

 private:
  struct Stream;

  void FeedDecoder();

  std::unique_ptr<Stream> m_stream;
  double m_frameEnd = 0;
};

}  // namespace Platform
