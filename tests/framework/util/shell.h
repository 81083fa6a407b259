#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/device/data_folder.h"

namespace Testing {

/// Makes the process's temporary data folder the working folder, for the test and the commands that it runs.
inline void EnterScratchFolder() { std::filesystem::current_path(Platform::DataFolder::Path()); }

[[nodiscard]] inline bool Shell(const std::string& command) { return std::system(command.c_str()) == 0; }

}  // namespace Testing
