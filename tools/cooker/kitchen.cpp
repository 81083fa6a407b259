/*
 * Gives the recipes their shared tools: reading files, running programs, parallel jobs, a cache of
 * costly results and the output folder. `Cached` and `Serve` mark each path they touch as kept,
 * and `RemoveLeftovers` deletes whatever is unmarked, so it belongs after all the work. Jobs on
 * several threads use one `Kitchen`; its mutex guards the kept paths and the faults, while files
 * rely on being renamed into place.
 */
#include "tools/cooker/kitchen.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <fstream>
#include <thread>

namespace Cooker {
namespace fs = std::filesystem;
namespace {

/// Raise this when a recipe gives other results for the same sources; it voids every cache.
constexpr std::string_view kCacheVersion = "1";

/// Readers never see half a file: it is written under another name first.
void WriteFile(const fs::path& file, std::string_view content) {
  fs::create_directories(file.parent_path());
  // The thread's number keeps two threads that write the same file from sharing a draft. The draft
  // lies in the same folder, so the rename stays within one file system.
  const fs::path draft = fmt::format("{}.{}.part", file.string(), gettid());
  std::ofstream stream(draft, std::ios::binary);
  stream.write(content.data(), std::ssize(content));
  // Closed before the check, because the last bytes may fail only when flushed.
  stream.close();
  if (!stream) throw std::runtime_error("cannot write " + file.string());
  fs::rename(draft, file);
}

/// A nameless file for one standard stream of a child process. Unlike a pipe it never fills up.
class MemoryFile {
 public:
  explicit MemoryFile(std::string_view content = {}) : m_descriptor(memfd_create("cooker", MFD_CLOEXEC)) {
    // `pwrite` leaves the file position at 0, where the child starts to read its input.
    if (m_descriptor < 0 || pwrite(m_descriptor, content.data(), content.size(), 0) != std::ssize(content)) {
      throw std::system_error(errno, std::generic_category(), "temporary file");
    }
  }
  MemoryFile(const MemoryFile&) = delete;
  ~MemoryFile() { close(m_descriptor); }

  int Descriptor() const { return m_descriptor; }
  // Opening the file anew through /proc reads from its beginning, wherever the child left the
  // shared position.
  std::string Content() const { return ReadFile(fmt::format("/proc/self/fd/{}", m_descriptor)); }

 private:
  int m_descriptor;
};

}  // namespace

CookError::CookError(const fs::path& file, size_t line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, message)) {}

std::string ReadFile(const fs::path& file) {
  std::string content(fs::file_size(file), '\0');
  if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) {
    throw std::runtime_error("cannot read " + file.string());
  }
  return content;
}

size_t LineAt(std::string_view text, size_t offset) {
  return 1 + std::ranges::count(text.substr(0, offset), '\n');
}

std::string Digest(std::string_view content) {
  std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
  SHA1(reinterpret_cast<const unsigned char*>(content.data()), content.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

// Input and output go through memory files, so the child can be awaited before its output is read,
// with no risk of both sides blocking. The first argument names the program, which is looked up in
// PATH.
std::string RunProgram(const std::vector<std::string>& arguments, std::string_view input) {
  const MemoryFile in(input), out, err;
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's copies from `dup2` stay open, while the originals close when the program is
  // executed.
  posix_spawn_file_actions_adddup2(&actions, in.Descriptor(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out.Descriptor(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.Descriptor(), STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // `posix_spawnp` returns its error instead of setting `errno`.
  if (error != 0) throw std::runtime_error(fmt::format("cannot run {}: {}", argv[0], std::strerror(error)));

  int status = 0;
  // Anything but an exit with 0 counts as failure, a signal included; the first line of the error
  // stream goes into the message.
  if (waitpid(child, &status, 0) != child || status != 0) {
    const std::string complaint = err.Content();
    throw std::runtime_error(
        fmt::format("{} failed: {}", argv[0], complaint.substr(0, complaint.find('\n'))));
  }
  return out.Content();
}

Kitchen::Kitchen(fs::path outputFolder, fs::path cacheFolder)
    : m_outputFolder(std::move(outputFolder)), m_cacheFolder(std::move(cacheFolder)) {
  fs::create_directories(m_outputFolder);
  fs::create_directories(m_cacheFolder);
}

void Kitchen::RunAll(const std::vector<std::function<void()>>& jobs) {
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // The atomic counter hands each index to one thread, so a slow job holds up nobody else.
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        jobs[i]();
      } catch (const std::exception& fault) {
        // The fault is noted and the thread goes on with the next job.
        const std::lock_guard lock(m_mutex);
        m_faults.emplace_back(fault.what());
      }
    }
  };
  std::vector<std::jthread> helpers;
  // Starts at 1 because the calling thread works too. An unknown processor count, reported as 0,
  // means no helpers.
  for (unsigned i = 1; i < std::thread::hardware_concurrency(); ++i) helpers.emplace_back(work);
  // The helpers are joined as the function ends, before the counter and `work` that they refer to
  // are destroyed.
  work();
}

// `ingredients` must contain everything that the result depends on, or an outdated result is
// returned. If `make` throws, nothing is stored. Two threads with the same ingredients may both do
// the work, and the later rename wins.
std::string Kitchen::Cached(std::string_view ingredients, const std::function<std::string()>& make) {
  const fs::path file = m_cacheFolder / fmt::format("{}-{}", kCacheVersion, Digest(ingredients));
  Keep(file);
  if (fs::exists(file)) return ReadFile(file);
  std::string result = make();
  WriteFile(file, result);
  return result;
}

void Kitchen::Serve(const std::string& name, std::string_view content) {
  const fs::path file = m_outputFolder / name;
  Keep(file);
  // An unchanged file isn't written again and keeps its modification time.
  if (!fs::exists(file) || ReadFile(file) != content) WriteFile(file, content);
}

void Kitchen::RemoveLeftovers() {
  for (const fs::path& folder : {m_outputFolder, m_cacheFolder}) {
    // The whole list is taken first, so that deleting doesn't disturb the iteration.
    const std::vector<fs::path> entries(fs::recursive_directory_iterator(folder), {});
    // Backwards, so that a folder comes after its content.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
      // Folders go once they are empty, files when they are not kept. `m_kept` is read without the
      // lock, so no job may be running.
      if (fs::is_directory(*entry) ? fs::is_empty(*entry) : !m_kept.contains(*entry)) fs::remove(*entry);
    }
  }
}

void Kitchen::Keep(const fs::path& file) {
  const std::lock_guard lock(m_mutex);
  m_kept.insert(file);
}

}  // namespace Cooker
