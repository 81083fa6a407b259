#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Server {

/// The deployment's AES-128-CBC key and vector, and the two byte forms that use them.
class Cipher {
 public:
  /// Throws unless both have 16 bytes.
  Cipher(std::string key, std::string vector);

  /// Base64 of the zero-filled cipher text: how the game keeps documents on disk.
  std::string Seal(std::string_view text) const;
  /// A binary frame: a length byte, that much filler, the cipher text.
  std::string EncodeFrame(std::string_view json) const;
  /// Nothing when the bytes are not shaped like a frame.
  std::optional<std::string> DecodeFrame(std::string_view frame) const;

 private:
  enum class Direction { Decipher = 0, Encipher = 1 };
  std::string Transform(std::string_view input, Direction direction) const;

  std::string m_key;
  std::string m_vector;
};

/// Base64 of the text's zlib stream.
std::string CompressToBase64(std::string_view text);

/// 16 hexadecimal digits that change when the text does; safe in a URL and a file name.
std::string Fingerprint(std::string_view text);

}  // namespace Server
