/*
 * Wraps the system's file calls so that a failure throws a `system_error` with the action and the
 * path. `Descriptor` owns an open file, and `Appender`, `Read` and `Write` are built on it.
 * `Write` replaces a file as a whole by way of a draft, while `Appender` grows one and answers a
 * failed write with false after cutting off the partial piece. `JoinInside` only works out a path
 * and opens nothing.
 */
#include "platform/device/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace Platform::File {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* action, const fs::path& path) {
  // Saved first, because building the message may itself change `errno`.
  const int cause = errno;
  throw std::system_error(cause, std::generic_category(),
                          std::string("Cannot ") + action + " " + path.string());
}

}  // namespace

// A new file is open to its owner alone, and programs started later do not inherit the descriptor.
// When opening fails the constructor throws, so the destructor does not run on a negative number.
Descriptor::Descriptor(const fs::path& path, int flags)
    : m_path(path), m_number(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
  if (m_number < 0) Fail("open", path);
}

Descriptor::~Descriptor() { close(m_number); }

void Descriptor::Write(std::string_view bytes) const {
  while (!bytes.empty()) {
    // The system may take fewer bytes than offered: if 5 of 8 are written, the next round offers
    // the other 3.
    const ssize_t written = TEMP_FAILURE_RETRY(write(m_number, bytes.data(), bytes.size()));
    if (written < 0) Fail("write", m_path);
    bytes.remove_prefix(written);
  }
}

// With O_APPEND each write goes to the file's present end. Without it, a write after a cut would
// start at the old offset and leave a gap of zeros.
Appender::Appender(const fs::path& path) : m_file(path, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND) {}

bool Appender::Append(std::string_view bytes) {
  try {
    m_file.Write(bytes);
    // Counted only once all bytes are in, so `m_size` marks where to cut: if 30 of 50 bytes follow
    // the first 100, the file goes back to 100.
    m_size += bytes.size();
    return true;
  } catch (const std::system_error&) {
    // Shrinking takes no room. Should it fail all the same, what stays is counted, so that the next cut is
    // right.
    if (TEMP_FAILURE_RETRY(ftruncate(m_file.Get(), static_cast<off_t>(m_size))) != 0) {
      struct stat status {};
      if (fstat(m_file.Get(), &status) == 0) m_size = static_cast<std::uintmax_t>(status.st_size);
    }
    return false;
  }
}

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::string Read(const fs::path& path) {
  const Descriptor file(path, O_RDONLY);
  std::string bytes;
  char chunk[16 * 1024];
  while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.Get(), chunk, sizeof chunk))) {
    if (count < 0) Fail("read", path);
    bytes.append(chunk, count);
  }
  return bytes;
}

void Write(const fs::path& path, std::string_view bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // The name is fixed, so that what a kill leaves behind is used up by the next write.
  const fs::path draft = fs::path(path) += ".draft~";
  try {
    const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    file.Write(bytes);
    // The data must reach the disk before the rename, or a power cut could leave the name on an
    // unfinished file. The draft lies beside the target, so the rename stays within one file
    // system and swaps the content in one step.
    if (fdatasync(file.Get()) != 0 || rename(draft.c_str(), path.c_str()) != 0) Fail("write", path);
  } catch (const std::system_error&) {
    unlink(draft.c_str());
    throw;
  }
}

fs::path JoinInside(const fs::path& folder, std::string_view name) {
  std::string slashed(name);
  std::ranges::replace(slashed, '\\', '/');
  // Resolves the dots by text alone: "a/../b" becomes "b", while "a/../../b" becomes "../b" and is
  // refused below.
  const fs::path relative = fs::path(slashed).lexically_normal();
  const fs::path root = fs::weakly_canonical(fs::absolute(folder));
  const auto leadsOut = [](const fs::path& path) {
    return path.empty() || path.is_absolute() || *path.begin() == "..";
  };

  // The first test looks at the text, the second follows symbolic links, so a link inside the
  // folder that points elsewhere is refused too. A zero byte is refused because system calls would
  // end the name there.
  if (slashed.find('\0') != slashed.npos || leadsOut(relative) ||
      leadsOut(fs::weakly_canonical(root / relative).lexically_relative(root))) {
    throw std::invalid_argument("The name \"" + slashed + "\" leads out of " + folder.string());
  }
  return folder / relative;
}

}  // namespace Platform::File
