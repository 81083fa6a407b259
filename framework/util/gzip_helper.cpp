#include "framework/util/gzip_helper.h"

#include <fcntl.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "framework/util/log_util.h"
#include "platform/codec/zip_archive.h"
#include "platform/core/clock.h"
#include "platform/device/file.h"

namespace Keltrin {
namespace {

namespace fs = std::filesystem;
namespace File = Platform::File;

/// By name, so that the same tree always gives the same archive.
std::vector<fs::path> SortedEntries(const fs::path& folder) {
  std::vector<fs::path> entries{fs::directory_iterator(folder), fs::directory_iterator()};
  std::ranges::sort(entries);
  return entries;
}

/// One walk over a folder tree: each folder's entry, then its files, then its sub-folders.
class ZipRecursiver {
 public:
  ZipRecursiver(fs::path folderToZip, Platform::ZipWriter& zipStream)
      : m_folderToZip(std::move(folderToZip)), m_zipStream(zipStream) {}

  bool Zip() {
    const fs::path whole = fs::absolute(m_folderToZip / "").lexically_normal();
    return Recursive(m_folderToZip, whole.parent_path().filename().string() + "/");
  }

 private:
  bool Recursive(const fs::path& folder, const std::string& entryName) {
    std::vector<fs::path> subFolders;
    bool isWhole = true;
    try {
      m_zipStream.AddFolder(entryName);
      std::vector<fs::path> files;
      for (const fs::path& entry : SortedEntries(folder))
        (fs::is_directory(entry) ? subFolders : files).push_back(entry);
      for (const fs::path& file : files) {
        const std::string name = file.filename();
        if (!name.ends_with(".meta")) m_zipStream.AddFile(entryName + name, file);
      }
    } catch (const std::runtime_error&) {
      isWhole = false;
    }
    for (const fs::path& subFolder : subFolders) {
      if (!Recursive(subFolder, entryName + subFolder.filename().string() + "/")) return false;
    }
    return isWhole;
  }

  fs::path m_folderToZip;
  Platform::ZipWriter& m_zipStream;
};

void ExtractFile(const Platform::ZipReader& archive, size_t index, const fs::path& target) {
  // Opened with the first bytes, so that a wrong password does not empty a file that is already there.
  std::optional<File::Descriptor> file;
  const auto write = [&](std::string_view bytes) {
    if (!file) file.emplace(target, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    file->Write(bytes);
  };
  archive.ReadEntry(index, write);
  if (!file) write({});
}

}  // namespace

bool GZipHelper::ZipAll(const fs::path& folderToZip, const fs::path& zipedFile) {
  if (!fs::is_directory(folderToZip)) return false;
  Platform::ZipWriter writer(zipedFile, Level, static_cast<std::time_t>(Platform::Clock::WallTime()));
  const bool isWhole = ZipRecursiver(folderToZip, writer).Zip();
  writer.Finish();
  return isWhole;
}

bool GZipHelper::UnZip(const fs::path& fileToUnZip, const fs::path& zipedFolder,
                       const std::string& password) {
  if (!File::Exists(fileToUnZip)) return false;
  try {
    fs::create_directories(zipedFolder);
    const Platform::ZipReader archive(fileToUnZip, password);
    for (size_t i = 0; i < archive.EntryCount(); ++i) {
      const std::string name = archive.EntryName(i);
      if (name.empty()) continue;
      const fs::path target = File::JoinInside(zipedFolder, name);
      if (name.ends_with('/') || name.ends_with('\\')) {
        fs::create_directories(target);
      } else {
        ExtractFile(archive, i, target);
      }
    }
    return true;
  } catch (const std::exception& failure) {
    LogUtil::LogErrorFormat("[GZipHelper]UnZip {0}: {1}", fileToUnZip.string(), LogUtil::Describe(failure));
    return false;
  }
}

void IOUtil::DeleteTargetFolderTheAllFileAndFolder(const fs::path& path) {
  for (const fs::path& entry : SortedEntries(path)) fs::remove_all(entry);
}

}  // namespace Keltrin
