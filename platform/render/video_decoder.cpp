/*
 * Turns a video file into bitmaps through FFmpeg functions that are looked up at run time. The
 * constructor opens the container and its decoder; `Advance` then feeds packets to the decoder
 * until a frame comes out, and `Picture` converts that frame to RGBA. `Picture` therefore needs
 * the latest `Advance` to have returned true. FFmpeg's error codes become exceptions in `Check`,
 * and `Stream` frees whatever had been set up by then.
 */
#include "platform/render/video_decoder.h"

#include <array>
#include <stdexcept>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "platform/core/shared_library.h"

namespace Platform {
namespace {

constexpr double kUsualFrameRate = 30;

std::string FileName(const std::string& name, int majorVersion) {
  return name + ".so." + std::to_string(majorVersion);
}

/// The functions in use, from the libraries of the versions that were compiled against. Never unloaded.
struct FFmpeg {
  // The libraries are loaded on the first call and shared by later decoders. If loading throws,
  // the static stays uninitialised and the next call tries again.
  static const FFmpeg& Get() {
    static const FFmpeg functions;
    return functions;
  }

  SharedLibrary util{FileName("libavutil", LIBAVUTIL_VERSION_MAJOR), "play video"};
  SharedLibrary codec{FileName("libavcodec", LIBAVCODEC_VERSION_MAJOR), "play video"};
  SharedLibrary format{FileName("libavformat", LIBAVFORMAT_VERSION_MAJOR), "play video"};
  SharedLibrary scale{FileName("libswscale", LIBSWSCALE_VERSION_MAJOR), "play video"};

  SHARED_LIBRARY_FUNCTION(util, av_frame_alloc);
  SHARED_LIBRARY_FUNCTION(util, av_frame_free);
  SHARED_LIBRARY_FUNCTION(util, av_frame_get_buffer);
  SHARED_LIBRARY_FUNCTION(util, av_frame_unref);
  SHARED_LIBRARY_FUNCTION(util, av_log_set_level);
  SHARED_LIBRARY_FUNCTION(util, av_strerror);
  SHARED_LIBRARY_FUNCTION(codec, av_packet_alloc);
  SHARED_LIBRARY_FUNCTION(codec, av_packet_free);
  SHARED_LIBRARY_FUNCTION(codec, av_packet_unref);
  SHARED_LIBRARY_FUNCTION(codec, avcodec_alloc_context3);
  SHARED_LIBRARY_FUNCTION(codec, avcodec_free_context);
  SHARED_LIBRARY_FUNCTION(codec, avcodec_open2);
  SHARED_LIBRARY_FUNCTION(codec, avcodec_parameters_to_context);
  SHARED_LIBRARY_FUNCTION(codec, avcodec_receive_frame);
  SHARED_LIBRARY_FUNCTION(codec, avcodec_send_packet);
  SHARED_LIBRARY_FUNCTION(format, av_find_best_stream);
  SHARED_LIBRARY_FUNCTION(format, av_read_frame);
  SHARED_LIBRARY_FUNCTION(format, avformat_close_input);
  SHARED_LIBRARY_FUNCTION(format, avformat_find_stream_info);
  SHARED_LIBRARY_FUNCTION(format, avformat_open_input);
  SHARED_LIBRARY_FUNCTION(scale, sws_freeContext);
  SHARED_LIBRARY_FUNCTION(scale, sws_getCachedContext);
  SHARED_LIBRARY_FUNCTION(scale, sws_scale);
};

}  // namespace

// Owns the FFmpeg objects of one file. The free functions accept pointers that are still null, so
// a `VideoDecoder` constructor that throws halfway leaks none of them. `av` has to be declared
// before the packet and the frames, since their initialisers call through it.
struct VideoDecoder::Stream {
  ~Stream() {
    av.sws_freeContext(converter);
    av.av_frame_free(&rgba);
    av.av_frame_free(&frame);
    av.av_packet_free(&packet);
    av.avcodec_free_context(&decoder);
    av.avformat_close_input(&container);
  }

  /// Passes a result through unless it is an error code.
  int Check(int result) const {
    if (result >= 0) return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
    av.av_strerror(result, reason.data(), reason.size());
    throw std::runtime_error("Cannot play " + name + ": " + reason.data());
  }

  const FFmpeg& av = FFmpeg::Get();
  std::string name;
  AVFormatContext* container = nullptr;
  const AVStream* track = nullptr;
  AVCodecContext* decoder = nullptr;
  SwsContext* converter = nullptr;
  AVPacket* packet = av.av_packet_alloc();
  AVFrame* frame = av.av_frame_alloc();
  AVFrame* rgba = av.av_frame_alloc();
};

VideoDecoder::VideoDecoder(const std::filesystem::path& file) : m_stream(std::make_unique<Stream>()) {
  Stream& stream = *m_stream;
  const FFmpeg& av = stream.av;
  stream.name = file.string();
  av.av_log_set_level(AV_LOG_QUIET);

  // With the protocol named, no file name can be taken for a network address.
  stream.Check(av.avformat_open_input(&stream.container, ("file:" + stream.name).c_str(), nullptr, nullptr));
  stream.Check(av.avformat_find_stream_info(stream.container, nullptr));
  const AVCodec* codec = nullptr;
  const int index =
      stream.Check(av.av_find_best_stream(stream.container, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0));
  stream.track = stream.container->streams[index];
  stream.decoder = av.avcodec_alloc_context3(codec);
  if (!stream.decoder || !stream.packet || !stream.frame || !stream.rgba) throw std::bad_alloc();
  stream.Check(av.avcodec_parameters_to_context(stream.decoder, stream.track->codecpar));
  stream.Check(av.avcodec_open2(stream.decoder, codec, nullptr));
}

VideoDecoder::~VideoDecoder() = default;

// EAGAIN means that the decoder wants more input. One call of `FeedDecoder` may supply none, when
// the packet belongs to another track, hence the loop.
bool VideoDecoder::Advance() {
  Stream& stream = *m_stream;
  int result = 0;
  while ((result = stream.av.avcodec_receive_frame(stream.decoder, stream.frame)) == AVERROR(EAGAIN))
    FeedDecoder();
  if (result == AVERROR_EOF) return false;
  stream.Check(result);

  const AVStream& track = *stream.track;
  // Without a timestamp, a frame starts where the last one ended. With a time base of 1/1000, a
  // start time of 500 and a timestamp of 1500 it starts at 1 s, and at 25 frames a second it ends
  // at 1.04 s.
  double start = m_frameEnd;
  if (stream.frame->best_effort_timestamp != AV_NOPTS_VALUE && track.start_time != AV_NOPTS_VALUE) {
    start =
        static_cast<double>(stream.frame->best_effort_timestamp - track.start_time) * av_q2d(track.time_base);
  }
  const double rate = av_q2d(track.avg_frame_rate);
  // A rate of 0/0 is not a number; the comparison is false for it as it is for 0, so both take the
  // usual rate.
  m_frameEnd = start + 1 / (rate > 0 ? rate : kUsualFrameRate);
  return true;
}

void VideoDecoder::FeedDecoder() {
  Stream& stream = *m_stream;
  // Lets go of the last packet's data, which `av_read_frame` would overwrite without freeing.
  stream.av.av_packet_unref(stream.packet);
  const int result = stream.av.av_read_frame(stream.container, stream.packet);
  if (result == AVERROR_EOF) {
    stream.Check(stream.av.avcodec_send_packet(stream.decoder, nullptr));  // Lets out the frames held back.
    return;
  }
  stream.Check(result);
  if (stream.packet->stream_index == stream.track->index) {
    stream.Check(stream.av.avcodec_send_packet(stream.decoder, stream.packet));
  }
}

Bitmap VideoDecoder::Picture() {
  Stream& stream = *m_stream;
  const AVFrame& frame = *stream.frame;
  // The call frees the old context when it cannot reuse it, so the result is stored even if null;
  // otherwise the destructor would free the old one a second time.
  stream.converter = stream.av.sws_getCachedContext(
      stream.converter, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), frame.width,
      frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!stream.converter) stream.Check(AVERROR_INVALIDDATA);

  // The converter writes past the end of a row, so it gets a padded frame and not the bitmap itself.
  AVFrame& rgba = *stream.rgba;
  // This resets the format and size too, so they are set anew before the buffer is requested.
  stream.av.av_frame_unref(&rgba);
  rgba.format = AV_PIX_FMT_RGBA;
  rgba.width = frame.width;
  rgba.height = frame.height;
  stream.Check(stream.av.av_frame_get_buffer(&rgba, 0));
  stream.Check(stream.av.sws_scale(stream.converter, frame.data, frame.linesize, 0, frame.height, rgba.data,
                                   rgba.linesize));

  Bitmap picture(frame.width, frame.height);
  for (int row = 0; row < frame.height; ++row) {
    // Rows of the padded frame lie `linesize` bytes apart, which may be more than the 400 bytes
    // that 100 pixels take, while the bitmap's rows follow one another without a gap.
    std::copy_n(reinterpret_cast<const Pixel*>(rgba.data[0] + row * rgba.linesize[0]), frame.width,
                picture.Pixels().data() + row * frame.width);
  }
  return picture;
}

}  // namespace Platform
