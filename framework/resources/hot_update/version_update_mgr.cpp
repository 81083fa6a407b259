#include "framework/resources/hot_update/version_update_mgr.h"

#include <map>

#include "framework/core/app.h"
#include "framework/net/net_const.h"
#include "framework/presentation/game_mgr.h"
#include "framework/resources/hot_update/wait_for_threaded_task.h"
#include "framework/resources/version_mgr.h"
#include "framework/util/gzip_helper.h"
#include "framework/util/log_util.h"
#include "framework/util/path_util.h"
#include "framework/util/prefs_util.h"
#include "framework/util/split_util.h"
#include "framework/util/string_extend.h"
#include "platform/device/file.h"
#include "platform/net/http_request.h"

namespace Keltrin {
namespace {

namespace fs = std::filesystem;
using TextFormat::Format;
using TextFormat::Trim;

constexpr char kWwwZipName[] = "www.zip";
constexpr char kAbFilesTxtName[] = "abfiles.txt";
constexpr char kVersionTxtName[] = "version.txt";
constexpr char kInstallCodeKey[] = "VersionUpdateMgr_beforeInstallCode";
constexpr std::int64_t kFirstBundleVersionCode = 1;
/// Main, sub and small version; only the small one is compared.
constexpr std::size_t kVersionParts = 3;

constexpr int kCopyProgress = 5;
constexpr int kExtractProgress = 10;
constexpr float kDownloadProgressSpan = 79;

/// There the packaged files lie inside the app's package, and the archive must be copied out to be opened.
bool IsAndroid() { return PlatformUtil::RunningPlatform == PlatformUtil::RuntimePlatform::Android; }

std::vector<std::string_view> LinesOf(std::string_view text) {
  return Trim(text).empty() ? std::vector<std::string_view>() : SplitUtil::Split(Trim(text), '\n');
}

/// Throws unless the whole body came with code 200.
Routine Download(std::string url, std::string& body) {
  const HttpRequest request = HttpRequest::Get(url);
  co_await request.Finish();
  const HttpResponse& response = request.Response();
  if (!response.IsOk()) {
    throw std::runtime_error(Format("WebRequest Failed: {0} Error: {1} Code: {2} Text: {3}", url,
                                    response.error, response.code, response.text));
  }
  body = response.text;
}

}  // namespace

void VersionUpdateMgr::StartUpProcess(Action onCompleteFunc) {
  Init(std::move(onCompleteFunc));
  try {
    HandleInstallApkProcess();
  } catch (const std::exception& failure) {  // An asset folder that cannot be cleared.
    return OnHotUpdateFailed(failure.what());
  }
  StartRoutine(Guard(HandleAssetProcess()));
}

void VersionUpdateMgr::Init(Action onCompleteFunc) {
  m_streamingPath = PathUtil::StreamingAssetsPath();
  m_dataPath = PathUtil::DataPath();
  m_platformDataPath = PathUtil::PlatformDataPath();
  m_webAssetsUrl = NetConst::AssetsWebUrl;
  m_webPlatformAssetsUrl = m_webAssetsUrl + PathUtil::PlatformSubDataPath();
  m_onCompleteFunc = std::move(onCompleteFunc);
}

Routine VersionUpdateMgr::Guard(Routine flow) {
  try {
    co_await std::move(flow);
  } catch (const std::exception& failure) {
    OnHotUpdateFailed(failure.what());
  }
}

void VersionUpdateMgr::HandleInstallApkProcess() {
  if (!AppConst::IsReleaseApp) return;
  const auto before = StringExtend::ToLong(PrefsUtil::ReadString(kInstallCodeKey));
  const std::int64_t current = VersionMgr::Instance().BundleVersionCode;
  if (before == kFirstBundleVersionCode) {
    PrefsUtil::WriteString(kInstallCodeKey, std::to_string(current));
    LogUtil::Log("[VersionUpdateMgr]首次安装包");
  } else if (before != current) {
    ClearEnviroment();
    PrefsUtil::WriteString(kInstallCodeKey, std::to_string(current));
    LogUtil::Log("[VersionUpdateMgr]覆盖安装不同包");
  }
  LogUtil::LogFormat("[VersionUpdateMgr]InstallApkInfo:BeforeCode:{0} CurrCode:{1}", before, current);
}

void VersionUpdateMgr::ClearEnviroment() {
  fs::create_directories(m_dataPath);
  if (fs::exists(m_platformDataPath)) IOUtil::DeleteTargetFolderTheAllFileAndFolder(m_platformDataPath);
  fs::remove(m_dataPath + kVersionTxtName);
}

Routine VersionUpdateMgr::HandleAssetProcess() {
  const bool isExtracted =
      File::Exists(m_dataPath + kVersionTxtName) && File::Exists(m_platformDataPath + kAbFilesTxtName);
  if (!isExtracted) {
    ClearEnviroment();
    CopyAssetPackage();
  }
  if (isExtracted || !AppConst::HasAssetPackage) {
    co_await HotUpdateAsset();
  } else {
    co_await ExtractAll();
  }
}

void VersionUpdateMgr::CopyAssetPackage() {
  LogUtil::Log("[VersionUpdateMgr]Start Copy Asset Package");
  App::SetLoadingUI("载入资源包...", kCopyProgress);
  std::error_code error;
  if (IsAndroid()) {
    fs::copy_file(m_streamingPath + kWwwZipName, m_dataPath + kWwwZipName,
                  fs::copy_options::overwrite_existing, error);
    if (error) LogUtil::Log("[VersionUpdateMgr]Android Check Asset Package Error: " + error.message());
  }
  if (error || !File::Exists(m_streamingPath + kWwwZipName)) SetNoHasAssetPackage();
}

void VersionUpdateMgr::SetNoHasAssetPackage() {
  AppConst::HasAssetPackage = false;
  LogUtil::LogFormat("[VersionUpdateMgr]App Has Asset Package : {0}", AppConst::HasAssetPackage);
}

Routine VersionUpdateMgr::ExtractAll() {
  LogUtil::Log("[VersionUpdateMgr]Start Extract Asset");
  App::SetLoadingUI("解压资源包...", kExtractProgress);
  const std::string archive = (IsAndroid() ? m_dataPath : m_streamingPath) + kWwwZipName;
  const std::string folder = m_dataPath;
  bool isExtracted = false;
  const WaitForThreadedTask extraction([&] { isExtracted = GZipHelper::UnZip(archive, folder); });
  co_await extraction.Finish();
  LogUtil::LogFormat("[VersionUpdateMgr]Extract {0} Inside Asset Complete Result : {1}", kWwwZipName,
                     isExtracted);
  co_await Wait::EndOfFrame();
  if (!isExtracted) co_return;

  if (IsAndroid()) {
    fs::remove(archive);
    LogUtil::Log("[VersionUpdateMgr]Clear Android External AssetZip");
    co_await Wait::EndOfFrame();
  }
  const std::string packagedVersion = m_streamingPath + kVersionTxtName;
  try {
    File::Write(m_dataPath + kVersionTxtName, File::Read(packagedVersion));
  } catch (const std::system_error& failure) {
    throw std::runtime_error(Format("WWW Failed: {0} Error: {1} Text: ", packagedVersion, failure.what()));
  }
  LogUtil::LogFormat("[VersionUpdateMgr]Extract Local {0} Complete", kVersionTxtName);
  co_await Wait::EndOfFrame();
  LogUtil::Log("[VersionUpdateMgr]All Extract Complete");
  co_await HotUpdateAsset();
}

Routine VersionUpdateMgr::HotUpdateAsset() {
  if (!AppConst::IsHotUpdateMode) co_return OnHotUpdateComplete();
  App::SetLoadingUIInfo("检测资源...");
  LogUtil::Log("[VersionUpdateMgr]HotUpdateAsset");
  fs::create_directories(m_platformDataPath);
  co_await CheckAssetVersionUpdate();
}

Routine VersionUpdateMgr::CheckAssetVersionUpdate() {
  const std::string url = m_webAssetsUrl + kVersionTxtName;
  LogUtil::Log("[VersionUpdateMgr]Check AssetVersion");
  LogUtil::Log("[VersionUpdateMgr]Downing " + url);
  co_await Download(url, m_servVerData);
  AppConst::ServerAssetVersions = GetServVersionData(m_servVerData);

  bool isUpdateNeeded = true;
  if (File::Exists(m_dataPath + kVersionTxtName)) {
    const std::string localText = File::Read(m_dataPath + kVersionTxtName);
    AppConst::LocalAssetVersions = GetVersionData(localText);
    // A local file cut short has no third part, which counts as 0 too, so the update writes it anew.
    const int localSmallVersion = AppConst::LocalAssetVersions.size() >= kVersionParts
                                      ? VersionMgr::GetSmallVersion(AppConst::LocalAssetVersions)
                                      : 0;
    isUpdateNeeded = localSmallVersion < VersionMgr::GetSmallVersion(AppConst::ServerAssetVersions);
    LogUtil::LogFormat("[VersionUpdateMgr]AssetVersion Info:LocalVersion: {0} | ServerVersion: {1}",
                       localText, m_servVerData);
  } else {
    LogUtil::Log("[VersionUpdateMgr]Curr AssetVersion:No Have LocalVersion File");
  }
  co_await Wait::EndOfFrame();
  if (!isUpdateNeeded) co_return OnHotUpdateComplete();
  co_await GetUpdateFile();
  OpenHotUpdateView();
}

Routine VersionUpdateMgr::GetUpdateFile() {
  const std::string url = m_webPlatformAssetsUrl + kAbFilesTxtName;
  LogUtil::Log("[VersionUpdateMgr]Downing:" + url);
  co_await Download(url, m_servCompleteABFilesTxtBytes);
  const std::string localFile = m_platformDataPath + kAbFilesTxtName;
  const std::string localList = File::Exists(localFile) ? File::Read(localFile) : "";
  m_updateDatas = GetUpdateFileDatas(m_webPlatformAssetsUrl, m_platformDataPath,
                                     LinesOf(m_servCompleteABFilesTxtBytes), LinesOf(localList));
  co_await Wait::EndOfFrame();
}

void VersionUpdateMgr::OpenHotUpdateView() {
  std::int64_t size = 0;
  for (const FileUpdateData& file : m_updateDatas) size += file.length;
  if (size <= 0) return OnHotUpdateComplete();
  App::ShowAffirmUI(Format("检测到有{0}资源更新，是否更新？", GetFileSizeInfo(size)), "更新", "退出",
                    {this, [this] { StartRoutine(Guard(OnHotUpdateDown())); }},
                    [] { GameMgr::Instance().QuitGame(); });
}

Routine VersionUpdateMgr::OnHotUpdateDown() {
  const std::vector<FileUpdateData> files = std::exchange(m_updateDatas, {});
  if (files.empty()) co_return;  // The question was answered before.
  LogUtil::Log("[VersionUpdateMgr]Start Hot Update Down");
  App::SetLoadingUIInfo("资源更新中...");
  for (std::size_t i = 0; i < files.size(); ++i) {
    const FileUpdateData& file = files[i];
    const std::string url = file.downServUrl + file.abName;
    App::SetLoadingUIInfo(Format("更新资源{0} {1}", file.abName, GetFileSizeInfo(file.length)));
    LogUtil::Log("[VersionUpdateMgr]Hot Downing " + url);
    std::string bytes;
    co_await Download(url, bytes);
    File::Write(File::JoinInside(file.saveLoaclPath, file.abName), bytes);
    const float share = static_cast<float>(i + 1) / static_cast<float>(files.size());
    App::SetLoadingUIProgress(kExtractProgress + static_cast<int>(share * kDownloadProgressSpan));
  }
  // The version goes last: once it is there, nothing is compared again.
  File::Write(m_platformDataPath + kAbFilesTxtName, std::exchange(m_servCompleteABFilesTxtBytes, {}));
  File::Write(m_dataPath + kVersionTxtName, std::exchange(m_servVerData, {}));
  co_await Wait::EndOfFrame();
  OnHotUpdateComplete();
}

void VersionUpdateMgr::OnHotUpdateFailed(std::string_view cause) {
  App::SetLoadingUIInfo("下载失败，请检查网络状态。");
  LogUtil::LogErrorFormat("[VersionUpdateMgr]{0}", cause);
}

void VersionUpdateMgr::OnHotUpdateComplete() {
  LogUtil::Log("[VersionUpdateMgr]Hot Update Complete");
  AppConst::LocalAssetVersions = AppConst::ServerAssetVersions;
  Guarded(m_onCompleteFunc);  // What fails in there is no failed update.
}

std::vector<std::string> VersionUpdateMgr::GetVersionData(std::string_view versionText) {
  const auto fields = SplitUtil::Split(Trim(versionText), '=');
  const auto parts = SplitUtil::Split(fields.size() > 1 ? fields[1] : "", '.');
  return {parts.begin(), parts.end()};
}

std::vector<std::string> VersionUpdateMgr::GetServVersionData(std::string_view versionText) {
  std::vector<std::string> parts = GetVersionData(versionText);
  // The last part decides on the update; read as 0, a garbled one would pass for "nothing new".
  if (parts.size() < kVersionParts || !StringExtend::TryParse<std::int32_t>(parts[kVersionParts - 1]))
    throw std::runtime_error(Format("Malformed version file: {0}", versionText));
  return parts;
}

std::vector<FileUpdateData> VersionUpdateMgr::GetUpdateFileDatas(
    const std::string& servUrl, const std::string& localPath, const std::vector<std::string_view>& servFiles,
    const std::vector<std::string_view>& localFiles) {
  const auto fieldsOf = [](std::string_view line, std::size_t least) {
    std::vector<std::string_view> fields = SplitUtil::Split(line, '=');
    if (fields.size() < least || fields[0].empty())
      throw std::runtime_error(Format("Malformed file list line: {0}", line));
    return fields;
  };
  std::map<std::string_view, std::string_view> localDigests;
  for (const std::string_view line : localFiles) {
    const auto fields = fieldsOf(line, 2);
    localDigests[fields[0]] = fields[1];
  }
  std::vector<FileUpdateData> updates;
  for (const std::string_view line : servFiles) {
    const auto fields = fieldsOf(line, 3);
    File::JoinInside(localPath, fields[0]);  // Refuses the whole list before anything is fetched.
    const auto local = localDigests.find(fields[0]);
    if (local != localDigests.end() && local->second == fields[1]) continue;
    updates.push_back(
        {std::string(fields[0]), std::string(fields[1]), StringExtend::ToInt(fields[2]), servUrl, localPath});
  }
  return updates;
}

std::string VersionUpdateMgr::GetFileSizeInfo(std::int64_t size) {
  constexpr std::int64_t kKilo = 1024;
  if (size < kKilo) return Format("{0}B", size);
  if (size < kKilo * kKilo) return Format("{0}K", (size + kKilo - 1) / kKilo);
  return Format("{0}M", size / (kKilo * kKilo));
}

}  // namespace Keltrin
