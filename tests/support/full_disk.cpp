#include "tests/support/full_disk.h"

#include <sqlite3.h>

#include <array>
#include <atomic>
#include <stdexcept>

namespace Testing {
namespace {

std::atomic<bool> g_isFull = false;
/// The system's own, which does all but refuse the writes.
sqlite3_vfs* g_system = nullptr;
sqlite3_vfs g_fullDisk{};

/// The system's methods for a kind of file, with their writes refused while the disk is full.
struct Methods {
  const sqlite3_io_methods* system = nullptr;
  sqlite3_io_methods patched{};
};
std::array<Methods, 4> g_methods;

int Write(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
  if (g_isFull) return SQLITE_FULL;
  for (const Methods& methods : g_methods) {
    if (&methods.patched == file->pMethods) return methods.system->xWrite(file, data, size, offset);
  }
  return SQLITE_IOERR_WRITE;
}

const sqlite3_io_methods* Patched(const sqlite3_io_methods* system) {
  for (Methods& methods : g_methods) {
    if (methods.system == system) return &methods.patched;
    if (methods.system) continue;
    methods = {system, *system};
    methods.patched.xWrite = Write;
    return &methods.patched;
  }
  throw std::logic_error("SQLite uses more kinds of file than the full disk knows");
}

/// The system opens the file, which then goes on with the system's methods but for its writes.
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* openedFlags) {
  const int result = g_system->xOpen(g_system, name, file, flags, openedFlags);
  if (file->pMethods) file->pMethods = Patched(file->pMethods);
  return result;
}

}  // namespace

SqliteFullDisk::SqliteFullDisk() {
  if (!g_system) {
    g_system = sqlite3_vfs_find(nullptr);
    g_fullDisk = *g_system;
    g_fullDisk.zName = "full-disk";
    g_fullDisk.pNext = nullptr;
    g_fullDisk.xOpen = Open;
  }
  sqlite3_vfs_register(&g_fullDisk, /*makeDflt=*/1);
}

SqliteFullDisk::~SqliteFullDisk() {
  SetFull(false);
  sqlite3_vfs_unregister(&g_fullDisk);
}

void SqliteFullDisk::SetFull(bool full) { g_isFull = full; }

}  // namespace Testing
