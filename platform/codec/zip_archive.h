#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/codec/codec_error.h"

struct zip;
struct zip_source;

namespace Platform {

/// A zip archive open for reading. Entry names are UTF-8 and come from outside: join them to a folder only
/// through `File::JoinInside`. A damaged archive or a wrong password throws CodecError.
class ZipReader {
 public:
  explicit ZipReader(const std::filesystem::path& file, const std::string& password = {});
  /// An archive that begins `offset` bytes into the file.
  ZipReader(const std::filesystem::path& file, std::uint64_t offset);

  size_t EntryCount() const;
  std::string EntryName(size_t index) const;

  /// Hands over the entry's bytes piece by piece. The checksum is known only after the last piece, so this
  /// can throw after it has handed over everything.
  void ReadEntry(size_t index, const std::function<void(std::string_view)>& onPiece) const;

 private:
  std::shared_ptr<zip> m_archive;
};

/// A new zip archive. Nothing is written before `Finish`, which reads the added files one at a time and then
/// replaces whatever had the archive's name. Failures throw CodecError.
class ZipWriter {
 public:
  /// Every entry is deflated at `level`, 1 to 9, and stamped with `time`.
  ZipWriter(const std::filesystem::path& file, int level, std::time_t time);
  ~ZipWriter();
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  void AddFolder(const std::string& name);
  /// Throws std::system_error at once when the file cannot be opened.
  void AddFile(const std::string& name, const std::filesystem::path& source);
  /// `bytes` must last until `Finish`.
  void AddBytes(const std::string& name, std::string_view bytes);
  void Finish();

 private:
  zip* Archive() const;
  void Add(const std::string& name, zip_source* content);

  zip* m_archive;  ///< Null once finished.
  int m_level;
  std::time_t m_time;
};

}  // namespace Platform
