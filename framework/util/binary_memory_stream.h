#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace Keltrin {

/// Little-endian values in memory, with one position for reading and writing. Reading past the end takes the
/// missing bytes as zeros.
class BinaryMemoryStream {
 public:
  /// Empty, and growing as it is written.
  BinaryMemoryStream() = default;
  /// Keeps this size: a write past the end throws std::length_error and writes nothing.
  explicit BinaryMemoryStream(std::string buffer) : m_bytes(std::move(buffer)), m_canGrow(false) {}

  const std::string& ToArray() const { return m_bytes; }
  size_t Length() const { return m_bytes.size(); }
  size_t Position() const { return m_position; }
  void SetPosition(size_t position) { m_position = position; }

  void WriteByteArray(std::string_view value);
  void CombineByteArray(std::string_view value1, std::string_view value2);
  /// Always `count` bytes.
  std::string ReadByteArray(size_t count);

  void WriteShort(int16_t value) { WriteNumber(value, sizeof value); }
  void WriteUShort(uint16_t value) { WriteNumber(value, sizeof value); }
  void WriteInt(int32_t value) { WriteNumber(value, sizeof value); }
  void WriteUInt(uint32_t value) { WriteNumber(value, sizeof value); }
  void WriteLong(int64_t value) { WriteNumber(value, sizeof value); }
  void WriteULong(uint64_t value) { WriteNumber(value, sizeof value); }
  void WriteFloat(float value) { WriteUInt(std::bit_cast<uint32_t>(value)); }
  void WriteDouble(double value) { WriteULong(std::bit_cast<uint64_t>(value)); }
  void WriteBool(bool value) { WriteNumber(value, 1); }

  int16_t ReadShort() { return static_cast<int16_t>(ReadUShort()); }
  uint16_t ReadUShort() { return static_cast<uint16_t>(ReadNumber(sizeof(uint16_t))); }
  int32_t ReadInt() { return static_cast<int32_t>(ReadUInt()); }
  uint32_t ReadUInt() { return static_cast<uint32_t>(ReadNumber(sizeof(uint32_t))); }
  int64_t ReadLong() { return static_cast<int64_t>(ReadULong()); }
  uint64_t ReadULong() { return ReadNumber(sizeof(uint64_t)); }
  float ReadFloat() { return std::bit_cast<float>(ReadUInt()); }
  double ReadDouble() { return std::bit_cast<double>(ReadULong()); }
  bool ReadBool() { return ReadNumber(1) == 1; }

  /// A 16-bit byte count and then the bytes; a longer text throws std::out_of_range.
  void WriteUTF8String(std::string_view str);
  std::string ReadUTF8String();

 private:
  void WriteNumber(uint64_t bits, size_t size);
  uint64_t ReadNumber(size_t size);

  std::string m_bytes;
  size_t m_position = 0;
  bool m_canGrow = true;
};

}  // namespace Keltrin
