/*
 * Reads whole files, replaces private ones by way of a draft, and locks a data folder to one
 * holder. Failures are thrown, with the path in the message.
 */
#include "server/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Server {
namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

[[noreturn]] void ThrowCannotWrite(int error, const std::filesystem::path& path) {
  throw std::system_error(error, std::generic_category(), "Cannot write " + path.string());
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("Cannot read " + path.string());
  std::ostringstream content;
  // An empty file makes this insertion set the stream's fail bit, which is not checked, so the
  // result is simply an empty string.
  content << file.rdbuf();
  return content.str();
}

void ReplacePrivateFile(const std::filesystem::path& path, std::string_view content) {
  // Beside the target, so that the rename stays within one file system and swaps the file in a
  // single step.
  const std::filesystem::path draft = path.string() + ".new";
  const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly);
  if (descriptor < 0) ThrowCannotWrite(errno, path);
  errno = ENOSPC;  // A short write sets none of its own.
  // The content is flushed to disk before the rename gives it the real name.
  const bool written =
      ::write(descriptor, content.data(), content.size()) == std::ssize(content) && ::fsync(descriptor) == 0;
  // Saved because close and unlink may overwrite errno.
  const int error = errno;
  ::close(descriptor);
  if (!written) {
    ::unlink(draft.c_str());
    ThrowCannotWrite(error, path);
  }
  std::filesystem::rename(draft, path);
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) ThrowCannotWrite(error.value(), folder);
  m_descriptor = ::open((folder / "server.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
  if (m_descriptor < 0) ThrowCannotWrite(errno, folder);
  // LOCK_NB fails at once instead of waiting. The descriptor is closed by hand here, since a
  // constructor that throws never reaches the destructor.
  if (::flock(m_descriptor, LOCK_EX | LOCK_NB) != 0) {
    ::close(m_descriptor);
    throw std::runtime_error("Another game or server is already using the data folder " + folder.string());
  }
}

// Closing releases the lock; the lock file itself stays.
FolderLock::~FolderLock() { ::close(m_descriptor); }

}  // namespace Server
