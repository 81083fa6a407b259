#pragma once

#include "framework/core/base_mgr.h"

namespace Keltrin {

/// One file to download.
struct FileUpdateData {
  std::string abName;  ///< Below the platform folder; it may hold sub-folders.
  std::string md5;     ///< Only tells that the file changed; the download is not checked against it.
  int length = 0;      ///< Bytes; 0 when the list gives no number.
  std::string downServUrl;
  std::string saveLoaclPath;
};

/// Brings the local asset folder up to date before assets are loaded. A first start unpacks the packaged
/// archive; in hot-update mode each start then compares with the asset server and, once the player agrees,
/// downloads what differs. The lists are replaced last, so an update that broke off is taken up again by the
/// next start.
///
/// The flow ends with the completion action, with the failure text on the loading screen, with a logged
/// failed extraction, or with the player's refusal, which quits.
class VersionUpdateMgr : public BaseMonoMgr<VersionUpdateMgr> {
 public:
  /// `Init`, the install check, then the rest of the flow over the coming frames.
  void StartUpProcess(Action onCompleteFunc);
  using BaseMonoMgr::Init;
  /// Works out the local folders and the server's addresses, and keeps the completion action.
  void Init(Action onCompleteFunc);

  /// A newly installed release package starts from a clean asset folder.
  void HandleInstallApkProcess();
  void ClearEnviroment();

  /// The parts of "key=a.b.c", as many as there are. A part that is missing or no number counts as 0 where it
  /// is compared, so a garbled local file is brought up to date.
  static std::vector<std::string> GetVersionData(std::string_view versionText);
  /// As `GetVersionData`, for the server's file, which throws unless its third part is a number.
  static std::vector<std::string> GetServVersionData(std::string_view versionText);
  /// The server's lines "name=md5=length" whose digest the local lines lack. Throws for a malformed line
  /// and for a name that leads out of `localPath`.
  static std::vector<FileUpdateData> GetUpdateFileDatas(const std::string& servUrl,
                                                        const std::string& localPath,
                                                        const std::vector<std::string_view>& servFiles,
                                                        const std::vector<std::string_view>& localFiles);
  /// "1023B", "2K", "1M".
  static std::string GetFileSizeInfo(std::int64_t size);

 private:
  /// Runs a part of the flow; an exception from it fails the update.
  Routine Guard(Routine flow);

  Routine HandleAssetProcess();
  void CopyAssetPackage();
  void SetNoHasAssetPackage();
  Routine ExtractAll();
  Routine HotUpdateAsset();
  Routine CheckAssetVersionUpdate();
  Routine GetUpdateFile();
  void OpenHotUpdateView();
  Routine OnHotUpdateDown();
  void OnHotUpdateFailed(std::string_view cause);
  void OnHotUpdateComplete();

  Action m_onCompleteFunc;
  std::string m_streamingPath;
  std::string m_dataPath;
  std::string m_platformDataPath;
  std::string m_webAssetsUrl;
  std::string m_webPlatformAssetsUrl;
  std::string m_servVerData;  ///< The server's two lists, until every file has arrived.
  std::string m_servCompleteABFilesTxtBytes;
  std::vector<FileUpdateData> m_updateDatas;
};

}  // namespace Keltrin
