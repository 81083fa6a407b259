/*
 * Packs and unpacks zlib streams held whole in memory. Packing takes one call into a buffer of
 * worst-case size. Unpacking grows its output chunk by chunk, since the stream does not tell its
 * final size.
 */
#include "platform/codec/compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include "platform/codec/raw_bytes.h"

namespace Platform::Compression {

std::string Deflate(std::string_view bytes, int level) {
  uLongf size = compressBound(ByteCount(bytes));
  std::string stream(size, '\0');
  if (compress2(RawBytes(stream), &size, ConstBytes(bytes), bytes.size(), level) != Z_OK) {
    throw CodecError("Cannot compress at level " + std::to_string(level));
  }
  stream.resize(size);
  return stream;
}

std::string Inflate(std::string_view stream, size_t maxSize) {
  constexpr size_t kChunkSize = 16 * 1024;

  z_stream state{};
  state.next_in = ConstBytes(stream);
  state.avail_in = ByteCount(stream);
  if (inflateInit(&state) != Z_OK) throw CodecError("Cannot start to inflate");
  const LibraryObject<z_stream, inflateEnd> releaseState(&state);

  std::string bytes;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    // Growing may move the string, so the write position is worked out afresh each round.
    bytes.resize(state.total_out + kChunkSize);
    state.next_out = RawBytes(bytes) + state.total_out;
    state.avail_out = kChunkSize;
    status = inflate(&state, Z_NO_FLUSH);
    // Each round offers a fresh chunk of output, so a lack of progress means that the input has
    // run out.
    if (status == Z_BUF_ERROR) throw CodecError("Invalid zlib data: it ends too early");
    if (status != Z_OK && status != Z_STREAM_END) {
      throw CodecError(std::string("Invalid zlib data: ") + (state.msg ? state.msg : zError(status)));
    }
    // Checked after each chunk, so the output passes the limit by 16 KiB at most.
    if (state.total_out > maxSize) throw CodecError("The zlib data inflates to more than is allowed");
  }
  bytes.resize(state.total_out);
  return bytes;
}

}  // namespace Platform::Compression
