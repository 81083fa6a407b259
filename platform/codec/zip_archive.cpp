/*
 * Reads and writes zip archives through libzip, turning its failures into CodecError with libzip's
 * own text. A reader opens its archive at construction and hands out entries in pieces from a
 * fixed buffer. A writer only queues folders, files and byte ranges until Finish makes libzip read
 * and compress them. Once finished, it refuses further additions; destroyed before that, it
 * discards what it queued.
 */
#include "platform/codec/zip_archive.h"

#include <fcntl.h>
#include <zip.h>

#include "platform/codec/raw_bytes.h"
#include "platform/device/file.h"

namespace Platform {
namespace {

constexpr size_t kPieceSize = 2048;

zip* OpenArchive(const std::filesystem::path& file, int flags) {
  int code = 0;
  if (zip* archive = zip_open(file.c_str(), flags, &code)) return archive;
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  const LibraryObject<zip_error_t, zip_error_fini> releaseError(&error);
  throw CodecError("Cannot open the archive " + file.string() + ": " + zip_error_strerror(&error));
}

zip* OpenArchiveAt(const std::filesystem::path& file, std::uint64_t offset) {
  zip_error_t error;
  zip_error_init(&error);
  const LibraryObject<zip_error_t, zip_error_fini> releaseError(&error);
  // A length of 0 means up to the end of the file.
  zip_source_t* source = zip_source_file_create(file.c_str(), offset, 0, &error);
  if (zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr) return archive;
  // Only a successful open takes over the source, so after a failure it is freed here; libzip
  // ignores a null one.
  zip_source_free(source);
  throw CodecError("Cannot open the archive " + file.string() + ": " + zip_error_strerror(&error));
}

void Require(bool holds, zip* archive, const std::string& subject) {
  if (!holds) throw CodecError(subject + ": " + zip_strerror(archive));
}

}  // namespace

// The archive is released with zip_discard, since a reader has no changes to write. Copies of a
// reader share the one archive.
ZipReader::ZipReader(const std::filesystem::path& file, const std::string& password)
    : m_archive(OpenArchive(file, ZIP_RDONLY), zip_discard) {
  if (!password.empty()) zip_set_default_password(m_archive.get(), password.c_str());
}

ZipReader::ZipReader(const std::filesystem::path& file, std::uint64_t offset)
    : m_archive(OpenArchiveAt(file, offset), zip_discard) {}

size_t ZipReader::EntryCount() const { return zip_get_num_entries(m_archive.get(), 0); }

std::string ZipReader::EntryName(size_t index) const {
  const char* name = zip_get_name(m_archive.get(), index, ZIP_FL_ENC_RAW);
  Require(name != nullptr, m_archive.get(), "Entry " + std::to_string(index));
  return name;
}

void ZipReader::ReadEntry(size_t index, const std::function<void(std::string_view)>& onPiece) const {
  // Asking for the name first also rejects an index out of range.
  const std::string name = EntryName(index);
  const LibraryObject<zip_file_t, zip_fclose> entry(zip_fopen_index(m_archive.get(), index, 0));
  Require(entry != nullptr, m_archive.get(), name);
  char piece[kPieceSize];
  // A count of 0 ends the loop; a negative one enters it and becomes an error, which is also how a
  // wrong checksum shows up.
  while (const zip_int64_t count = zip_fread(entry.get(), piece, sizeof piece)) {
    if (count < 0) throw CodecError(name + ": " + zip_file_strerror(entry.get()));
    onPiece({piece, static_cast<size_t>(count)});
  }
}

// ZIP_TRUNCATE makes libzip treat an existing file as empty, yet the file stays on disk until the
// archive is closed.
ZipWriter::ZipWriter(const std::filesystem::path& file, int level, std::time_t time)
    : m_archive(OpenArchive(file, ZIP_CREATE | ZIP_TRUNCATE)), m_level(level), m_time(time) {}

ZipWriter::~ZipWriter() {
  if (m_archive) zip_discard(m_archive);
}

zip* ZipWriter::Archive() const {
  if (!m_archive) throw CodecError("The archive is already finished");
  return m_archive;
}

void ZipWriter::AddFolder(const std::string& name) {
  const zip_int64_t index = zip_dir_add(Archive(), name.c_str(), ZIP_FL_ENC_UTF_8);
  Require(index >= 0 && zip_file_set_mtime(m_archive, index, m_time, 0) == 0, m_archive, name);
}

void ZipWriter::AddFile(const std::string& name, const std::filesystem::path& source) {
  // libzip reads the file only when the archive is closed, so opening it once now reports a
  // missing file early.
  const File::Descriptor provesReadable(source, O_RDONLY);
  Add(name, zip_source_file(Archive(), source.c_str(), 0, 0));
}

void ZipWriter::AddBytes(const std::string& name, std::string_view bytes) {
  Add(name, zip_source_buffer(Archive(), bytes.data(), bytes.size(), 0));
}

void ZipWriter::Add(const std::string& name, zip_source* content) {
  Require(content != nullptr, m_archive, name);
  const zip_int64_t index = zip_file_add(m_archive, name.c_str(), content, ZIP_FL_ENC_UTF_8);
  // libzip owns the source only after a successful add, so a refused one is freed before the throw
  // below.
  if (index < 0) zip_source_free(content);
  Require(index >= 0 && zip_set_file_compression(m_archive, index, ZIP_CM_DEFLATE, m_level) == 0 &&
              zip_file_set_mtime(m_archive, index, m_time, 0) == 0,
          m_archive, name);
}

void ZipWriter::Finish() {
  Require(zip_close(Archive()) == 0, m_archive, "Cannot write the archive");
  // A successful close has freed the archive. After a failed one the pointer stays, so that the
  // destructor can discard it.
  m_archive = nullptr;
}

}  // namespace Platform
