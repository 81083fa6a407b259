/*
 * Checks what the log manager writes to disk by comparing whole files with the expected lines. The
 * fixture fixes the time zone and the wall clock, so file names and timestamps are known in
 * advance, and `Files` reads the entire log folder, which also reveals files that should be gone.
 * Lines arrive through `Log` once `Init` has run, or straight through the manager's callbacks. The
 * last test covers the conditions under which the crash reporter starts.
 */
#include "framework/presentation/log_mgr.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "framework/presentation/bugly_sdk.h"
#include "framework/util/path_util.h"
#include "platform/core/clock.h"
#include "platform/device/crash_reporter.h"
#include "tests/support/full_disk.h"
#include "tests/support/log_capture.h"

using namespace Keltrin;
using testing::ElementsAre;
using testing::Pair;

namespace {

constexpr double kMorning = 1'714'554'302;  // 2024-05-01 09:05:02 UTC
constexpr char kReceived[] = "2024-05-01 09.05.02_Received.log";
constexpr char kUnhandled[] = "2024-05-01 09.05.02_Unhandled.log";

struct LogMgrTest : testing::Test {
  LogMgrTest() {
    // Local time must equal UTC, or the hour in names and lines would depend on the machine;
    // `tzset` makes the C library read the variable again.
    setenv("TZ", "UTC0", 1);
    tzset();
    Clock::UseVirtualWallTime(kMorning);
  }

  using Lines = std::vector<std::string>;

  static std::map<std::string, Lines> Files() {
    std::map<std::string, Lines> files;
    for (const auto& entry : std::filesystem::directory_iterator(PathConst::LogDir())) {
      // Indexing creates the entry before a line is read, so an empty file shows up with no lines.
      // The map sorts the names, since a directory is listed in no fixed order.
      Lines& lines = files[entry.path().filename()];
      std::ifstream file(entry.path());
      for (std::string line; std::getline(file, line);) lines.push_back(line);
    }
    return files;
  }
};

TEST_F(LogMgrTest, KeepsTheLinesOfThisRunOnly) {
  // A run one minute earlier makes files named 09.04.02, which the second `Init` has to remove.
  Clock::UseVirtualWallTime(kMorning - 60);
  LogMgr::Instance().Init();
  LogMgr::Instance().Dispose();
  Clock::UseVirtualWallTime(kMorning);

  LogMgr::Instance().Init();
  Log::Warning("slow frame");
  LogMgr::OnLogCallback("no trace", "at Foo", LogType::Error);
  // The stack is written for an exception, but not for the error above.
  LogMgr::OnLogCallback("bad", "at Foo", LogType::Exception);
  LogMgr::Instance().Dispose();
  Log::Info("too late");

  EXPECT_THAT(Files(), ElementsAre(Pair(kReceived, Lines{"[09:05:02] [WARN] (Warning): slow frame",
                                                         "[09:05:02] [ERROR] (Error): no trace",
                                                         "[09:05:02] [ERROR] (Exception): bad", "at Foo"}),
                                   Pair(kUnhandled, Lines{})));
}

TEST_F(LogMgrTest, LinesOfSeveralThreadsStayWhole) {
  LogMgr::Instance().Init();
  const auto write = [] {
    for (int i = 0; i < 500; ++i) Log::Info("a whole line");
  };
  { const std::jthread first(write), second(write); }
  // Both threads were joined at the end of the block above. `Dispose` has not run, so the lines
  // must reach the file without it.
  EXPECT_EQ(Files()[kReceived], Lines(1000, "[09:05:02] [INFO] (Log): a whole line"));
}

// A full disk costs the lines that find no room and no more: each line is whole or missing, and the first
// that finds room again comes after one that counts those missing.
TEST_F(LogMgrTest, WritesAgainOnceThereIsRoomAndSaysHowManyLinesWereLost) {
  LogMgr::Instance().Init();
  Log::Info("before");
  {
    // Room for a part of one line in each file.
    const Testing::FullDisk fullDisk(std::filesystem::file_size(PathConst::LogDir() + kReceived) + 10);
    // The "before" line takes 32 bytes, so a file may grow to 42. The received log has 10 bytes
    // left for lines of 48, and the empty unhandled log has 42 for a line of 65.
    for (int i = 0; i < 3; ++i) Log::Info("one that finds no room");
    LogMgr::OnUnresolvedExceptionHandler("one that finds no room");
  }
  Log::Info("after");
  LogMgr::OnUnresolvedExceptionHandler("bad state");

  EXPECT_THAT(Files(),
              ElementsAre(Pair(kReceived, Lines{"[09:05:02] [INFO] (Log): before",
                                                "[09:05:02] [WARN] (Warning): [LogMgr]3 lines lost",
                                                "[09:05:02] [INFO] (Log): after"}),
                          Pair(kUnhandled, Lines{"[09:05:02] [WARN] (Warning): [LogMgr]1 line lost",
                                                 "[09:05:02] [ERROR] (UnresolvedException): bad state"})));
}

TEST_F(LogMgrTest, NotesTheExceptionThatEndsTheProgram) {
  LogMgr::Instance().Init();
  // A death test runs its statement in a child process, where the exception leaving the thread's
  // function calls `std::terminate`. The child's line is on disk, so this process can read it.
  EXPECT_DEATH(std::jthread([] { throw std::runtime_error("bad state"); }), "bad state");
  EXPECT_EQ(Files()[kUnhandled], Lines{"[09:05:02] [ERROR] (UnresolvedException): bad state"});
}

TEST_F(LogMgrTest, AReleaseBuildWritesNothing) {
  AppConst::IsDebugVersion = false;
  LogMgr::Instance().Init();
  EXPECT_FALSE(std::filesystem::exists(PathConst::LogDir()));
}

TEST_F(LogMgrTest, AFolderThatCannotBeMadeCostsOneWarning) {
  // A plain file with the folder's name keeps the folder from being made.
  std::ofstream(PathUtil::RawDataPath() + "Log") << "in the way";
  Testing::LogCapture log;
  LogMgr::Instance().Init();
  Log::Info("still running");
  EXPECT_THAT(log.lines, ElementsAre(testing::StartsWith("[LogMgr]Cannot write"), "still running"));
}

TEST(BuglySDKTest, StartsOnlyOnAPhoneWithARealId) {
  const CrashReporter& reporter = CrashReporter::Get();
  Testing::LogCapture log;
  BuglySDK::SetInfo("debug_en", "1.0.0", "user");
  // Usable ids are not enough while the platform is not a phone.
  BuglySDK::Init("0123456789", "0123456789");
  PlatformUtil::RunningPlatform = PlatformUtil::RuntimePlatform::Android;
  BuglySDK::Init("NoBugly");
  // On Android the first id counts; the second does not stand in for an empty one.
  BuglySDK::Init("", "0123456789");
  EXPECT_FALSE(reporter.IsStarted());

  BuglySDK::Init("abcdef0123");
  EXPECT_EQ(reporter.appId, "abcdef0123");
  EXPECT_EQ(reporter.channel, "debug_en");
  EXPECT_EQ(reporter.userId, "user");
  EXPECT_THAT(log.lines, ElementsAre("[BuglySDK]Init Done "));
}

}  // namespace
