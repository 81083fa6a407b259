#pragma once

#include <climits>
#include <memory>
#include <string>
#include <string_view>

#include "platform/codec/codec_error.h"

// What the wrappers in this folder need to talk to C libraries.
namespace Platform {

inline unsigned char* RawBytes(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

inline const unsigned char* ConstBytes(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

/// The libraries count in `int`; the limit leaves room for output that is larger than its input.
inline int ByteCount(std::string_view bytes) {
  if (bytes.size() > INT_MAX / 2) throw CodecError("The data is too large");
  return static_cast<int>(bytes.size());
}

template <auto Release>
struct ReleaseWith {
  template <class T>
  void operator()(T* object) const {
    Release(object);
  }
};

/// Owns a library's object, which `Release` frees.
template <class T, auto Release>
using LibraryObject = std::unique_ptr<T, ReleaseWith<Release>>;

}  // namespace Platform
