#pragma once

#include <optional>
#include <string>

#include "framework/util/serialize_util.h"

/// The framework's own keys of the stored settings.
namespace Keltrin::PrefsKeyConst {

inline constexpr char Application_isHDMode[] = "Application_isHDMode";
inline constexpr char Application_isHFRMode[] = "Application_isHFRMode";
inline constexpr char VersionUpdateMgr_beforeInstallCode[] = "VersionUpdateMgr_beforeInstallCode";
inline constexpr char AudioMgr_isOpenBGM[] = "AudioMgr_isOpenBGM";
inline constexpr char AudioMgr_isOpenEffect[] = "AudioMgr_isOpenEffect";
inline constexpr char Channel_newAidTest[] = "Channel_newAidTest";
inline constexpr char RedDotDispatcher_beforeRedDotRecords[] = "RedDotDispatcher_beforeRedDotRecords";
inline constexpr char Common_isOpenVibration[] = "Common_isOpenVibration";

}  // namespace Keltrin::PrefsKeyConst

/// Typed access to the stored settings, with a log line for each read and write. The stored forms must read
/// back across versions: a boolean is 1 or 2, an object is its compact JSON text.
namespace Keltrin::PrefsUtil {

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

void WriteInt(std::string_view key, int data);
void WriteBool(std::string_view key, bool data);
void WriteString(std::string_view key, std::string_view data);

int ReadInt(std::string_view key, int defaultValue = 0);
bool ReadBool(std::string_view key, bool defaultValue = false);
/// Empty when the key is missing.
std::string ReadString(std::string_view key);

/// The untyped halves of `WriteObject` and `ReadObject`.
void WriteObjectJson(std::string_view key, std::string_view json);
std::optional<std::string> ReadObjectJson(std::string_view key);

template <class T>
void WriteObject(std::string_view key, const T& data) {
  WriteObjectJson(key, SerializeUtil::ToJson(data));
}

/// Nothing when the key is missing or holds an empty text or null; throws JsonError when it holds no T.
template <class T>
std::optional<T> ReadObject(std::string_view key) {
  const auto json = ReadObjectJson(key);
  if (!json) return std::nullopt;
  return SerializeUtil::ToObject<std::optional<T>>(*json);
}

}  // namespace Keltrin::PrefsUtil
