#include "framework/util/binary_memory_stream.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "framework/util/bytes_util.h"

namespace Keltrin {

void BinaryMemoryStream::WriteByteArray(std::string_view value) {
  if (!m_canGrow && m_position + value.size() > m_bytes.size())
    throw std::length_error("The stream cannot grow");
  if (m_position > m_bytes.size()) m_bytes.resize(m_position);
  m_bytes.replace(m_position, value.size(), value);
  m_position += value.size();
}

void BinaryMemoryStream::CombineByteArray(std::string_view value1, std::string_view value2) {
  WriteByteArray(BytesUtil::Concat(value1, value2));
}

std::string BinaryMemoryStream::ReadByteArray(size_t count) {
  std::string bytes = m_bytes.substr(std::min(m_position, m_bytes.size()), count);
  m_position += bytes.size();
  bytes.resize(count);
  return bytes;
}

void BinaryMemoryStream::WriteUTF8String(std::string_view str) {
  const std::string bytes = BytesUtil::String2Bytes(str);
  if (bytes.size() > UINT16_MAX) throw std::out_of_range("String out of range");
  WriteUShort(static_cast<uint16_t>(bytes.size()));
  WriteByteArray(bytes);
}

std::string BinaryMemoryStream::ReadUTF8String() {
  return BytesUtil::Bytes2String(ReadByteArray(ReadUShort()));
}

void BinaryMemoryStream::WriteNumber(uint64_t bits, size_t size) {
  std::string bytes;
  for (size_t i = 0; i < size; ++i) bytes += static_cast<char>(bits >> (i * CHAR_BIT));
  WriteByteArray(bytes);
}

uint64_t BinaryMemoryStream::ReadNumber(size_t size) {
  const std::string bytes = ReadByteArray(size);
  uint64_t bits = 0;
  for (size_t i = 0; i < size; ++i) bits |= uint64_t{static_cast<uint8_t>(bytes[i])} << (i * CHAR_BIT);
  return bits;
}

}  // namespace Keltrin
