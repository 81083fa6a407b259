#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Server {

/// Throws when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Writes a file that only its owner can read. A crash leaves the old content or the new, never a part, and a
/// write that fails leaves the old content alone.
void ReplacePrivateFile(const std::filesystem::path& path, std::string_view content);

/// Makes a data folder if need be and keeps other servers out of it for as long as it lives. The system
/// lets go of the lock when the process dies, however it dies.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int m_descriptor = -1;
};

}  // namespace Server
