#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

/// The folder that holds everything the game keeps between runs. The program opens it once, before anything
/// reads or writes. A process that never does, a test for one, works in a fresh temporary folder that is
/// removed at exit, and so never touches a player's data.
namespace Platform::DataFolder {

/// Its message is a line for the player.
class Unavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// `name` below $XDG_DATA_HOME, or below ~/.local/share.
std::filesystem::path DefaultPath(std::string_view name);

/// Makes the folder if need be and holds it for this process until `Close` or the process's end, however that
/// comes. Throws Unavailable when it cannot be written or another process holds it.
void Open(const std::filesystem::path& folder);

/// Closes the stored settings and lets go of the folder.
void Close();

/// Absolute, and without a slash at its end.
const std::filesystem::path& Path();

}  // namespace Platform::DataFolder
