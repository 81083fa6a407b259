/*
 * Keeps one folder for the whole process, with its path, its lock and whether it is temporary.
 * `Open` claims a given folder, `Path` hands out the current one and makes a temporary one if none
 * is open, and `Close` undoes either. `Open` begins with `Close`, so changing folders first
 * releases the old one. `Path` returns a reference into this shared state, so a later `Close`
 * empties what the caller sees.
 */
#include "platform/device/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "platform/core/immortal.h"
#include "platform/device/file.h"
#include "platform/device/stored_settings.h"

namespace Platform::DataFolder {
namespace {

namespace fs = std::filesystem;

constexpr char kLockName[] = "game.lock";

struct State {
  fs::path path;
  // The lock lasts as long as this descriptor is open. The system closes it when the process dies,
  // so a lock file left on disk does not block the next start.
  std::optional<File::Descriptor> lock;
  bool isTemporary = false;
};

/// Empty unless the variable holds an absolute path, as the XDG rules ask.
fs::path FolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value == '/' ? fs::path(value) : fs::path();
}

void OpenTemporary(State& state) {
  // `mkdtemp` replaces the six X's in place, so it needs a string of our own to write to.
  std::string name = fs::absolute(fs::temp_directory_path() / "game-data-XXXXXX");
  if (!mkdtemp(name.data())) throw Unavailable("Cannot make a temporary data folder like " + name);
  state.path = name;
  state.isTemporary = true;
  std::atexit(Close);
}

}  // namespace

fs::path DefaultPath(std::string_view name) {
  if (const fs::path data = FolderFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / name;
  if (const fs::path home = FolderFromEnvironment("HOME"); !home.empty()) return home / ".local/share" / name;
  throw Unavailable("There is no place for the game's data: neither XDG_DATA_HOME nor HOME is set");
}

void Open(const fs::path& folder) {
  Close();
  State& state = Immortal<State>();
  try {
    fs::create_directories(folder);
    state.lock.emplace(folder / kLockName, O_RDWR | O_CREAT);
    // A file system that knows no locks is no reason to refuse the player.
    if (flock(state.lock->Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      // `Unavailable` is no `system_error`, so the handler below does not catch it and the lock
      // has to be dropped here.
      state.lock.reset();
      throw Unavailable("The game is already running with the data folder " + folder.string());
    }
    // Set last, once the lock is held: after a failed `Open` the path is still empty.
    state.path = fs::canonical(folder);
  } catch (const std::system_error& failure) {
    state.lock.reset();
    throw Unavailable("Cannot use the data folder " + folder.string() + ": " + failure.code().message());
  }
}

void Close() {
  // The settings are closed first, while the folder still exists and is still locked.
  StoredSettings::Close();
  State& state = Immortal<State>();
  if (state.isTemporary) {
    std::error_code ignored;
    fs::remove_all(state.path, ignored);
  }
  state.path.clear();
  state.lock.reset();
  state.isTemporary = false;
}

const fs::path& Path() {
  State& state = Immortal<State>();
  if (state.path.empty()) OpenTemporary(state);
  return state.path;
}

}  // namespace Platform::DataFolder
