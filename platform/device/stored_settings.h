#pragma once

#include <string>
#include <string_view>

/// Small values that outlast the run, each an integer or a text, in one SQLite file in the data folder.
/// Reads come from memory. A write has reached the file when it returns, so a kill loses nothing, and it
/// seldom waits for the disk.
///
/// Nothing here fails the game. A damaged file is logged, put aside and begun afresh; a file that cannot be
/// written is logged, and the changes last for this run. Main thread only.
namespace Platform::StoredSettings {

inline constexpr char kFileName[] = "settings.sqlite";

/// A key that is missing, or holds the other kind of value, gives the default.
int GetInt(std::string_view key, int defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

/// The next use opens the file again.
void Close();

}  // namespace Platform::StoredSettings
