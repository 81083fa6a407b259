#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

/// Whole files. Paths are UTF-8. A failure throws std::system_error, whose message names the file and the
/// cause. Any thread may call these.
namespace Platform::File {

/// True for a file, false for a folder or for nothing.
bool Exists(const std::filesystem::path& path);

std::string Read(const std::filesystem::path& path);

/// Makes the folders above the file if need be. Whatever happens, a kill or a full disk included, the file
/// afterwards holds either all of its old content or all of the new.
void Write(const std::filesystem::path& path, std::string_view bytes);

/// `name`, which came from outside, joined to `folder`, with backslashes read as slashes. Throws
/// std::invalid_argument when the name is absolute or leads out of the folder, also by way of a link.
std::filesystem::path JoinInside(const std::filesystem::path& folder, std::string_view name);

/// An open file that closes with this object.
class Descriptor {
 public:
  /// `flags` as for open(2); a new file is readable by its owner alone.
  Descriptor(const std::filesystem::path& path, int flags);
  ~Descriptor();
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return m_number; }
  void Write(std::string_view bytes) const;

 private:
  std::filesystem::path m_path;
  int m_number;
};

/// A file written a piece at a time, as a log is, that holds each piece whole or not at all: what a write
/// that fails part of the way (on a full disk, say) has put in is cut off again. Once there is room, the next
/// piece goes in where the lost ones would have been.
class Appender {
 public:
  /// Creates the file, or empties it.
  explicit Appender(const std::filesystem::path& path);

  /// False when the piece could not be written, which leaves the file as it was.
  bool Append(std::string_view bytes);

 private:
  Descriptor m_file;
  std::uintmax_t m_size = 0;  ///< Bytes of the pieces written.
};

}  // namespace Platform::File
