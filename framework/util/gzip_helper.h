#pragma once

#include <filesystem>
#include <string>

/// Folder trees to zip archives and back; despite the name, no gzip stream is involved. Entry names are
/// always UTF-8. Any thread may extract.
namespace Keltrin::GZipHelper {

inline constexpr int Level = 5;

/// The folder's own name becomes the archive's top folder; ".meta" files are left out. False when the folder
/// is missing, or when a part of it could not be read: the archive then holds what came before. Throws when
/// the archive itself cannot be written.
bool ZipAll(const std::filesystem::path& folderToZip, const std::filesystem::path& zipedFile);

/// False when the archive is missing. Also false, with a logged error, when an entry is damaged, needs
/// another password, comes before its folder's entry or leads out of `zipedFolder`; earlier entries stay on
/// disk.
bool UnZip(const std::filesystem::path& fileToUnZip, const std::filesystem::path& zipedFolder,
           const std::string& password = {});

}  // namespace Keltrin::GZipHelper

namespace Keltrin::IOUtil {

/// Leaves the empty folder. Throws when it is missing or something in it cannot be deleted.
void DeleteTargetFolderTheAllFileAndFolder(const std::filesystem::path& path);

}  // namespace Keltrin::IOUtil
