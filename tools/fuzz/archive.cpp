// A downloaded archive: it unpacks or fails, and never writes outside its folder.

#include <fstream>

#include "framework/util/gzip_helper.h"
#include "platform/core/log.h"
#include "platform/device/data_folder.h"
#include "tools/fuzz/target.h"

using namespace Platform;
namespace fs = std::filesystem;

void Fuzz::Try(const std::string& input) {
  Log::SetEnabled(false);
  const fs::path archive = DataFolder::Path() / "input.zip";
  const fs::path parent = DataFolder::Path() / "parent";
  std::ofstream(archive, std::ios::binary) << input;  // `File::Write` would wait for the disk.
  Keltrin::GZipHelper::UnZip(archive, parent / "unpacked");
  fs::remove_all(parent / "unpacked");
  Require(fs::is_empty(parent), "nothing is written beside the folder");
}
