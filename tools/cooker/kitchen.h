#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Cooker {

/// A fault in a source file, worded as a compiler would so that editors can jump to it.
class CookError : public std::runtime_error {
 public:
  CookError(const std::filesystem::path& file, size_t line, std::string_view message);
};

/// One file of the source tree.
struct Source {
  std::filesystem::path file;
  std::string name;  ///< Below the source folder, with extension: "Audio/splash.sound".

  std::string AssetPath() const { return name.substr(0, name.rfind('.')); }
};

std::string ReadFile(const std::filesystem::path& file);
/// The 1-based line on which `offset` lies.
size_t LineAt(std::string_view text, size_t offset);
/// A short name for `content`, different for different content.
std::string Digest(std::string_view content);

/// Runs a program, without a shell, and returns its standard output. Throws with its standard error if it
/// fails.
std::string RunProgram(const std::vector<std::string>& arguments, std::string_view input = {});

/// What every recipe shares: the output folder, the cache of expensive results and the list of faults.
/// All of it may be used from several threads.
class Kitchen {
 public:
  Kitchen(std::filesystem::path outputFolder, std::filesystem::path cacheFolder);

  /// Runs the jobs on all cores. A job that throws is recorded as a fault and the others go on.
  void RunAll(const std::vector<std::function<void()>>& jobs);

  /// The result of `make`, which runs only if no earlier cooking had the same `ingredients`.
  std::string Cached(std::string_view ingredients, const std::function<std::string()>& make);

  /// Writes a cooked file, unless it already has this content.
  void Serve(const std::string& name, std::string_view content);

  /// Deletes the cooked and cached files that this run had no use for.
  void RemoveLeftovers();

  const std::vector<std::string>& Faults() const { return m_faults; }

 private:
  void Keep(const std::filesystem::path& file);

  std::filesystem::path m_outputFolder;
  std::filesystem::path m_cacheFolder;
  std::mutex m_mutex;
  std::set<std::filesystem::path> m_kept;
  std::vector<std::string> m_faults;
};

}  // namespace Cooker
