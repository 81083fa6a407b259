/*
 * Runs the start-up update as a whole against a loopback web server and checks the files,
 * questions and errors it leaves. The fixture listens on the application bus and keeps what a
 * loading screen would show: the text, the progress and the pending question. A test starts the
 * flow, which is pumped until it asks, fails or completes, and then answers the question to let it
 * go on. Old assets are written beforehand, so the difference between the local and the served
 * list decides what is fetched.
 */
#include <gmock/gmock.h>

#include "framework/core/app.h"
#include "framework/core/dispatchers.h"
#include "framework/core/k_application.h"
#include "framework/core/messages.h"
#include "framework/net/net_const.h"
#include "framework/resources/hot_update/version_update_mgr.h"
#include "framework/resources/version_mgr.h"
#include "framework/util/gzip_helper.h"
#include "framework/util/path_util.h"
#include "platform/device/file.h"
#include "tests/support/log_capture.h"
#include "tests/support/network_pump.h"

namespace Keltrin {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Compared literally with the text the flow sends. If the two differed, Wait would not recognise a
// failure.
constexpr char kFailure[] = "下载失败，请检查网络状态。";

class HotUpdateTest : public testing::Test {
 protected:
  HotUpdateTest() {
    AppConst::IsDevelopMode = false;
    AppConst::IsHotUpdateMode = true;
    NetConst::AssetsWebUrl = server.HttpUrl("/");
    App::currApplication = SceneObject::Create("app")->AddComponent<KApplication>();
    AppDispatcher& bus = AppDispatcher::Instance();
    bus.AddListener(AppMsg::UI_SetLoadingUIInfo, [this](const Payload& p) { info = p.As<std::string>(); });
    bus.AddListener(AppMsg::UI_SetLoadingUIProgress,
                    [this](const Payload& p) { progress.push_back(p.As<int>()); });
    bus.AddListener(AppMsg::UI_ShowAffirmUI, [this](const Payload& p) { question = p.As<AffirmRequest>(); });

    server.replies["/version.txt"].body = "version=1.0.5\n";
    // A line holds name, hash and size. Against the old list a is unchanged, b and d differ and
    // sub/c is new, so three files are due. The sizes feed the question only: b is listed with
    // 1024 bytes but served with 5, and the update still succeeds.
    server.replies["/www/linux/abfiles.txt"].body = "a=same=3\nb=new=1024\nsub/c=new=1\nd=new=1\n";
    for (const std::string name : {"b", "sub/c", "d"})
      server.replies["/www/linux/" + name].body = "new " + name;
  }

  static void WriteOldAssets(const std::string& dataFolder) {
    File::Write(dataFolder + "version.txt", "version=1.0.4");
    // "gone" is in this list but not in the served one, which shows what happens to files that
    // were dropped.
    File::Write(dataFolder + "www/linux/abfiles.txt", "a=same=3\nb=old=3\nd=old=3\ngone=old=3");
    for (const char* name : {"a", "b", "d", "gone"}) File::Write(dataFolder + "www/linux/" + name, "old");
  }

  static std::string Local(const std::string& name) {
    return File::Read(PathUtil::PlatformDataPath() + name);
  }

  /// Until the flow asks, fails or completes.
  void Wait() {
    ASSERT_TRUE(pump.RunUntil([&] { return question || isComplete || info == kFailure; }));
  }

  void Start() {
    // The earlier outcome is wiped first, or Wait would return at once on a stale result. The
    // progress values are not wiped and add up over several starts.
    question.reset();
    isComplete = false;
    info.clear();
    VersionUpdateMgr::Instance().StartUpProcess([this] { isComplete = true; });
    Wait();
  }

  void Agree() {
    ASSERT_TRUE(question);
    // The question is emptied before it is answered, because Wait takes a set question as its end
    // and the flow may ask again.
    std::exchange(question, {})->affirmFunc();
    Wait();
  }

  Testing::LogCapture log;
  Testing::LoopbackServer server;
  // Built from the server, so it has to be declared after it.
  Testing::NetworkPump pump{server};
  std::optional<AffirmRequest> question;
  std::string info;
  std::vector<int> progress;
  bool isComplete = false;
};

// The only test that has, or looks for, a packaged archive: they all share one streaming folder.
TEST_F(HotUpdateTest, AFirstStartUnpacksThenFetchesWhatDiffersAndANewPackageStartsAfresh) {
  const std::string stage = PathUtil::RawDataPath() + "stage/";
  const std::string streaming = PathUtil::StreamingAssetsPath();
  WriteOldAssets(stage);
  File::Write(streaming + "version.txt", "version=1.0.4");
  // The old assets are prepared in a folder of their own and reach the flow only through this
  // archive, as those of an installed package would.
  ASSERT_TRUE(GZipHelper::ZipAll(stage + "www", streaming + "www.zip"));
  AppConst::IsReleaseApp = true;
  VersionMgr::Instance().BundleVersionCode = 7;

  Start();
  // 1024 + 1 + 1 = 1026 bytes, rounded up to 2K.
  EXPECT_EQ(question.value().contentInfo, "检测到有2K资源更新，是否更新？");
  Agree();
  EXPECT_TRUE(isComplete);
  // The three downloads take the bar from 10 to 89 in nearly equal shares although b is by far the
  // largest: progress goes by files, not by bytes.
  EXPECT_THAT(progress, ElementsAre(5, 10, 36, 62, 89));
  // A file missing from the served list stays on disk.
  EXPECT_THAT((std::array{Local("a"), Local("b"), Local("sub/c"), Local("gone")}),
              ElementsAre("old", "new b", "new sub/c", "old"));
  EXPECT_THAT(AppConst::LocalAssetVersions, ElementsAre("1", "0", "5"));

  Start();
  // The versions are equal now, so the flow completes without a question.
  EXPECT_TRUE(isComplete);
  EXPECT_EQ(Local("b"), "new b");

  // A changed bundle code makes the flow unpack again over the updated files. With hot update off
  // nothing is fetched after that, so b is back to its packaged content.
  VersionMgr::Instance().BundleVersionCode = 8;
  PlatformUtil::RunningPlatform = PlatformUtil::RuntimePlatform::Android;
  AppConst::IsHotUpdateMode = false;
  Start();
  EXPECT_EQ(Local("b"), "old");
  EXPECT_FALSE(fs::exists(PathUtil::DataPath() + "www.zip"));

  // Without an archive to unpack the start still completes, and the missing package is reported by
  // a flag rather than an error.
  fs::remove(streaming + "www.zip");
  fs::remove(streaming + "version.txt");
  VersionUpdateMgr::Instance().ClearEnviroment();
  Start();
  EXPECT_TRUE(isComplete);
  EXPECT_FALSE(AppConst::HasAssetPackage);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(HotUpdateTest, RefusingQuitsAndChangesNothing) {
  WriteOldAssets(PathUtil::DataPath());
  Start();
  question.value().cancelFunc();
  // Gives the flow time to go on wrongly, so the checks below mean more than that nothing has
  // happened yet.
  pump.Run(5);
  EXPECT_TRUE(FrameLoop::IsQuitRequested());
  EXPECT_FALSE(isComplete);
  EXPECT_EQ(Local("b"), "old");
}

TEST_F(HotUpdateTest, ADownloadThatBreaksOffKeepsTheOldFileAndTheNextStartFinishes) {
  WriteOldAssets(PathUtil::DataPath());
  server.replies["/www/linux/d"].breaksOff = true;
  Start();
  Agree();
  EXPECT_EQ(info, kFailure);
  EXPECT_THAT(log.errors, ElementsAre(testing::StartsWith("[VersionUpdateMgr]WebRequest Failed: ")));
  // Files are replaced one by one: b came before the break and stays new, while d keeps its old
  // content until a download is whole. The next start asks again and completes the rest.
  EXPECT_EQ(Local("b") + ", " + Local("d"), "new b, old");

  server.replies["/www/linux/d"].breaksOff = false;
  Start();
  Agree();
  EXPECT_TRUE(isComplete);
  EXPECT_EQ(Local("d"), "new d");
}

TEST_F(HotUpdateTest, AListThatIsMalformedOrLeavesTheFolderFailsBeforeAnyQuestion) {
  WriteOldAssets(PathUtil::DataPath());
  // Three names lead out of the folder, one of them only after entering a subfolder; the others
  // lack a size or a name. The valid first line does not help: a single bad one refuses the list.
  for (const char* list :
       {"../../escaped=new=5", "/tmp/escaped=new=5", "sub/../../escaped=new=5", "b=new", "=new=5"}) {
    server.replies["/www/linux/abfiles.txt"].body = std::string("b=new=5\n") + list;
    Start();
    EXPECT_EQ(info, kFailure) << list;
    EXPECT_FALSE(question);
  }
  // The served version is read strictly and before the list, which is still the bad one from the
  // loop above: the last error is about the version.
  for (const char* version : {"1.0.5", "version=1.0.x", "version=1.0."}) {
    server.replies["/version.txt"].body = version;
    Start();
    EXPECT_EQ(info, kFailure) << version;
    EXPECT_THAT(log.errors.back(), testing::HasSubstr("Malformed version file"));
  }
}

// The local file counts a third part that is no number, or none at all, as 0, so the update mends it rather
// than failing at every start.
TEST_F(HotUpdateTest, ALocalVersionWhoseLastPartIsGarbledIsUpdatedAndWrittenAnew) {
  for (const char* garbled :
       {"version=1.0.x", "version=1.0.", "version=1.0.4b\n", "version=1.0", "vers", ""}) {
    WriteOldAssets(PathUtil::DataPath());
    // Written after the old assets, which bring a valid version file of their own.
    File::Write(PathUtil::DataPath() + "version.txt", garbled);
    Start();
    Agree();
    EXPECT_TRUE(isComplete) << garbled;
    EXPECT_EQ(Local("b"), "new b") << garbled;
    EXPECT_EQ(File::Read(PathUtil::DataPath() + "version.txt"), "version=1.0.5\n");
    Start();
    EXPECT_TRUE(isComplete) << "nothing is asked the next time";
  }
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(HotUpdateTest, SizesAreSummedWithoutOverflowAndShownInWholeUnits) {
  WriteOldAssets(PathUtil::DataPath());
  server.replies["/www/linux/abfiles.txt"].body = "b=new=2147483647\nd=new=2147483647";
  Start();
  // The sum is 4294967294 bytes, too much for a signed 32-bit number. That is just short of 4096M
  // and is cut to 4095M.
  EXPECT_THAT(question.value().contentInfo, testing::HasSubstr("4095M"));

  // Kilobytes are rounded up, so 1025 gives 2K, and the unit changes only at the full megabyte:
  // one byte less is still 1024K.
  const std::pair<int, const char*> sizes[] = {
      {1023, "1023B"}, {1024, "1K"}, {1025, "2K"}, {1048575, "1024K"}, {1048576, "1M"}};
  for (const auto& [size, text] : sizes) EXPECT_EQ(VersionUpdateMgr::GetFileSizeInfo(size), text);
}

}  // namespace
}  // namespace Keltrin
