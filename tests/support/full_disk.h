#pragma once

#include <sys/resource.h>

#include <csignal>

namespace Testing {

/// While it exists no file of the process can be written, as on a full disk. Unlike a permission, this also
/// stops root. With `largestFile`, files can still grow to that many bytes, so that a write can stop part of
/// the way.
class FullDisk {
 public:
  explicit FullDisk(rlim_t largestFile = 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_before);
    const rlimit none{largestFile, m_before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit m_before{};
};

/// A full disk as SQLite sees it where the system has no room left: its writes fail with its own "database or
/// disk is full", which a `FullDisk` cannot bring about, for that stops writes with another error. It acts on
/// the databases opened during its life, and only while it is `full`.
class SqliteFullDisk {
 public:
  SqliteFullDisk();
  ~SqliteFullDisk();
  SqliteFullDisk(const SqliteFullDisk&) = delete;
  SqliteFullDisk& operator=(const SqliteFullDisk&) = delete;

  void SetFull(bool full);
};

}  // namespace Testing
