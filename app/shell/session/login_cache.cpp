/*
 * Keeps on the device what one login hands to the next: files in the config folder and, in the
 * preferences, the hash or address each belongs to. The preference entry is written after its
 * file, so an entry is recorded only for a document that was written. Game settings go through
 * `Store` and `Select`, which check the document before and after writing and then point
 * `AppConst::ConfigServerVersion` at it. `LoginCtrl` calls `Prepare` ahead of the readers at each
 * login request, and the savers once the reply is in.
 */
#include "app/shell/session/login_cache.h"

#include "framework/core/app_const.h"
#include "framework/util/log_util.h"
#include "framework/util/path_util.h"
#include "framework/util/prefs_util.h"
#include "framework/util/sealed_text.h"
#include "framework/util/serialize_util.h"
#include "framework/util/zlib_helper.h"
#include "platform/core/log.h"
#include "platform/device/file.h"

namespace ProjectApp {

namespace {

// Devices already hold values under these names, so a changed string makes the old value look
// absent; with a new `kUidKey`, for instance, the next login's uid would count as the first.
constexpr char kVerCodeKey[] = "LoginCtrl_beforeVerCode";
constexpr char kOperationHashKey[] = "LoginCtrl_operationConfigLocalHash";
constexpr char kWssHashKey[] = "LoginCtrl_wssGameConfigLocalHash";
constexpr char kUidKey[] = "LoginCtrl_localUid";
constexpr char kUrlKey[] = "LoginCtrl_configLocalUrl";

std::string PathOf(const std::string& version) {
  return PathConst::ConfigDir() + version + AppConst::ABExtName;
}

bool IsSafeName(const std::string& version) {
  // The length 3 is given because the list contains a NUL, at which a plain literal would end,
  // leaving only the two slashes to be looked for.
  if (!version.empty() && version.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos)
    return true;
  LogUtil::LogError("[LoginCtrl]Refused Config Name: " + version);
  return false;
}

// Valid JSON is not enough: an array or a number gives false, as does text that fails to unseal or
// parse with an exception.
bool IsSettingsDocument(std::string_view sealed) {
  try {
    return JsonValue::Parse(SealedText::Open(sealed)).IsObject();
  } catch (const std::exception&) {
    return false;
  }
}

/// Makes the cached document of that version the one to be read, if it is there and opens.
bool Select(const std::string& version) {
  bool isSound = false;
  Guarded(
      [&] { isSound = File::Exists(PathOf(version)) && IsSettingsDocument(File::Read(PathOf(version))); });
  if (isSound) AppConst::ConfigServerVersion = version;
  return isSound;
}

// The bytes are checked before the write, so a bad download cannot overwrite a good file of the
// same name, and `Select` then reads the file back from disk.
bool Store(const std::string& version, std::string_view sealed) {
  if (!IsSafeName(version) || !IsSettingsDocument(sealed)) return false;
  return Guarded([&] { File::Write(PathOf(version), sealed); }) && Select(version);
}

// Turns "a/b/cfg12.json" into "cfg12". Without a slash, `rfind` gives `npos`, which wraps to 0 on
// adding 1, so the whole text is used. An address ending in a slash yields an empty name, which
// `IsSafeName` refuses.
std::string VersionOf(const std::string& url) {
  constexpr std::string_view kEnding = ".json";
  std::string version = url.substr(url.rfind('/') + 1);
  for (std::size_t at; (at = version.find(kEnding)) != std::string::npos;) version.erase(at, kEnding.size());
  return version;
}

}  // namespace

void LoginCache::Prepare(int versionCode) {
  std::error_code ignored;
  // Worked out before the new code is written, or the two would always be equal. With 12 stored
  // and 13 passed, the folder is emptied; with no entry, the code is only recorded.
  const bool isUpdated = PrefsUtil::HasKey(kVerCodeKey) && PrefsUtil::ReadInt(kVerCodeKey) < versionCode;
  if (isUpdated || !PrefsUtil::HasKey(kVerCodeKey)) PrefsUtil::WriteInt(kVerCodeKey, versionCode);
  if (isUpdated) std::filesystem::remove_all(PathConst::ConfigDir(), ignored);
  std::filesystem::create_directories(PathConst::ConfigDir(), ignored);
}

std::optional<std::string> LoginCache::LocalUid() {
  std::optional<std::string> uid;
  if (PrefsUtil::HasKey(kUidKey)) Guarded([&] { uid = SealedText::Open(PrefsUtil::ReadString(kUidKey)); });
  return uid;
}

void LoginCache::SetLocalUid(const std::string& uid) {
  if (PrefsUtil::HasKey(kUidKey)) return;
  PrefsUtil::WriteString(kUidKey, SealedText::Seal(uid));
  LogUtil::LogFormat("[LoginCtrl]SetLocalUid:{0}", uid);
}

std::optional<std::string> LoginCache::OpenOperationConfig() {
  const std::string hash = PrefsUtil::ReadString(kOperationHashKey);
  if (hash.empty() || !File::Exists(PathConst::OperationConfigPath())) return std::nullopt;
  try {
    operationConfig = SerializeUtil::ToObject<Nullable<Protocol::Conf>>(
        SealedText::Open(File::Read(PathConst::OperationConfigPath())));
  } catch (const std::exception&) {
    // Set only when an existing file fails to open, not when it is missing. `operationConfig`
    // keeps its earlier value, since the exception comes before the assignment.
    isCrackOperationConfig = true;
    return std::nullopt;
  }
  return operationConfig ? std::optional(hash) : std::nullopt;
}

void LoginCache::SaveOperationConfig(const Protocol::Conf& conf, const std::string& hash) {
  Guarded([&] {
    File::Write(PathConst::OperationConfigPath(), SealedText::Seal(SerializeUtil::ToJson(conf)));
    // Comes after the file, so a write that throws leaves the new hash unrecorded.
    // `operationConfig` is not touched here; the next login request refills it from the file.
    PrefsUtil::WriteString(kOperationHashKey, hash);
    LogUtil::Log("[LoginCtrl]Update OperationConfig Succeed");
  });
}

std::optional<std::string> LoginCache::OpenWssGameConfig() {
  const std::string hash = PrefsUtil::ReadString(kWssHashKey);
  const std::string name = PathConst::WssGameConfigFilePrefix + hash;
  // The hash is tested by itself because the prefix alone would still make a non-empty name.
  if (hash.empty() || !IsSafeName(name) || !Select(name)) return std::nullopt;
  PathConst::WssGameConfigPath = PathOf(name);
  return hash;
}

void LoginCache::SaveWssGameConfig(const Protocol::GameSettingsInfo& info) {
  Guarded([&] {
    const std::string name = PathConst::WssGameConfigFilePrefix + info.hash;
    // `Store` expects sealed text, so the unpacked settings are sealed first. If it refuses them,
    // the path and the hash stay as they were.
    if (!Store(name, SealedText::Seal(ZlibHelper::DecompressString(info.zip)))) return;
    PathConst::WssGameConfigPath = PathOf(name);
    PrefsUtil::WriteString(kWssHashKey, info.hash);
    LogUtil::Log("[LoginCtrl]Update WssGameConfig Succeed: " + name);
  });
}

bool LoginCache::OpenDownloadedConfig(const std::string& url) {
  const std::string version = VersionOf(url);
  if (version == AppConst::ConfigInternalVersion) {
    AppConst::ConfigServerVersion = version;
    return true;
  }
  // A refused name also gives true: `Store` would turn it down after any download, so the login
  // goes on without one. The whole address is compared because "a/cfg.json" and "b/cfg.json" share
  // the version "cfg".
  return !IsSafeName(version) || (PrefsUtil::ReadString(kUrlKey) == url && Select(version));
}

bool LoginCache::SaveDownloadedConfig(const std::string& url, std::string_view bytes) {
  // These bytes arrive sealed and are stored as they came. False makes `LoginCtrl` ask again until
  // its limit of attempts is reached.
  if (!Store(VersionOf(url), bytes)) return false;
  PrefsUtil::WriteString(kUrlKey, url);
  return true;
}

}  // namespace ProjectApp
