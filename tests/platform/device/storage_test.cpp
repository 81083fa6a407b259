/*
 * Tests the data folder, the settings store and file writing on real files, with trouble made on
 * purpose: a killed process, garbled bytes, a full disk and a file without write permission. The
 * fixture opens the folder before each test and closes it before the scratch tree is deleted.
 * Tests close the store and then ask it again, so that the answer comes from disk and not from
 * memory. The captured log shows whether trouble was reported, and how often.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/device/data_folder.h"
#include "platform/device/device_info.h"
#include "platform/device/file.h"
#include "platform/device/stored_settings.h"
#include "tests/support/full_disk.h"
#include "tests/support/log_capture.h"
#include "tests/support/thrown.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using Testing::FullDisk;
using testing::HasSubstr;
using Testing::MessageThrownBy;

struct Storage : testing::Test {
  Storage() { DataFolder::Open(folder); }
  ~Storage() override {
    DataFolder::Close();
    fs::remove_all(scratch);
  }

  // The process id keeps test processes that run side by side apart. The next two paths are built
  // from this one, so the order of declaration matters.
  const fs::path scratch = fs::temp_directory_path() / ("storage-test-" + std::to_string(getpid()));
  const fs::path folder = scratch / "鱼 données";
  const fs::path store = folder / StoredSettings::kFileName;
  Testing::LogCapture log;
};

TEST_F(Storage, SettingsAndTheDeviceIdStayWithTheirFolder) {
  // The length is given because the text contains a null byte, where it would otherwise end: 27
  // characters, the null and three bytes of UTF-8 make 31.
  const std::string text("'); DROP TABLE settings; --\0鱼", 31);
  StoredSettings::SetInt("", -5);
  StoredSettings::SetString(text, text);
  StoredSettings::SetString("digits", "007");
  StoredSettings::SetInt("gone", 1);
  StoredSettings::DeleteKey("gone");
  const std::string id = DeviceInfo::Identifier();

  DataFolder::Open(scratch / "other");
  EXPECT_FALSE(StoredSettings::HasKey(""));
  EXPECT_NE(DeviceInfo::Identifier(), id);

  DataFolder::Open(folder);
  EXPECT_EQ(DeviceInfo::Identifier(), id);
  EXPECT_EQ(StoredSettings::GetInt(""), -5);
  EXPECT_EQ(StoredSettings::GetString(text), text);
  EXPECT_EQ(StoredSettings::GetString("digits"), "007");
  // The value was stored as text, so asking for a number gives the default, even though the text
  // consists of digits.
  EXPECT_EQ(StoredSettings::GetInt("digits", 9), 9);
  EXPECT_FALSE(StoredSettings::HasKey("gone"));
  EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(Storage, ASecondGameIsTurnedAwayAndAKillLosesNothing) {
  // The child process has to open the folder itself, so this process must let go of it before the
  // fork.
  DataFolder::Close();
  for (const int writesBeforeKill : {1, 40, 1500}) {
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    const pid_t game = fork();
    if (game == 0) {
      DataFolder::Open(folder);
      for (int count = 1;; ++count) {
        StoredSettings::SetInt("count", count);
        // Reports once, after the given number of writes, and keeps writing, so the kill lands at
        // an arbitrary moment. The child never leaves this loop except through _exit, and so never
        // runs the rest of the test.
        if (count == writesBeforeKill && write(progress[1], "!", 1) != 1) _exit(1);
      }
    }
    // With this end closed here, the read below returns zero if the child dies early, where it
    // would otherwise wait forever.
    close(progress[1]);
    char mark = 0;
    EXPECT_EQ(read(progress[0], &mark, 1), 1);
    close(progress[0]);
    EXPECT_THAT(MessageThrownBy<DataFolder::Unavailable>([&] { DataFolder::Open(folder); }),
                HasSubstr("already running"));
    kill(game, SIGKILL);
    // The folder can be opened again only when the child is really gone, so its end is awaited.
    waitpid(game, nullptr, 0);

    DataFolder::Open(folder);
    EXPECT_GE(StoredSettings::GetInt("count"), writesBeforeKill);
    // A count left over from this round could satisfy the check of the next one.
    StoredSettings::DeleteKey("count");
    DataFolder::Close();
  }
  EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(Storage, AGarbledStoreIsPutAsideAndBegunAfresh) {
  StoredSettings::SetInt("old", 1);
  StoredSettings::Close();
  const std::string whole = File::Read(store);
  // The first is no store at all; the second keeps the first 4096 bytes of a real one and spoils
  // what follows.
  for (const std::string& garbled :
       {std::string(5000, 'x'), whole.substr(0, 4096) + std::string(4096, 'x')}) {
    log.lines.clear();
    File::Write(store, garbled);
    EXPECT_FALSE(StoredSettings::HasKey("old"));
    StoredSettings::SetInt("new", 2);
    StoredSettings::Close();
    EXPECT_EQ(StoredSettings::GetInt("new"), 2);
    StoredSettings::Close();
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("is damaged")));
    EXPECT_EQ(File::Read(fs::path(store) += ".damaged"), garbled);
  }
}

TEST_F(Storage, AStoreThatCannotBeWrittenSaysSoOnceAndCatchesUp) {
  StoredSettings::SetInt("before", 1);
  {
    const FullDisk fullDisk;
    StoredSettings::SetInt("during", 1);
    StoredSettings::SetInt("during", 2);
  }
  // The disk has room again, but nothing has been written since; the value must have been kept in
  // memory. The next write then brings it to disk along with its own, and two failed writes leave
  // one line in the log.
  EXPECT_EQ(StoredSettings::GetInt("during"), 2);
  StoredSettings::SetInt("after", 3);
  StoredSettings::Close();
  EXPECT_EQ(StoredSettings::GetInt("before"), 1);
  EXPECT_EQ(StoredSettings::GetInt("during"), 2);
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("Cannot write")));
}

TEST_F(Storage, AReadOnlyStoreIsStillRead) {
  StoredSettings::SetInt("kept", 1);
  StoredSettings::Close();
  fs::permissions(store, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The folder is opened to everyone, so that after the change of user only the file's own
  // permission stands in the way.
  fs::permissions(folder, fs::perms::all);

  // Root may write anything, so it acts as nobody for the moment.
  constexpr uid_t kNobody = 65534;
  const uid_t user = geteuid();
  ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0);
  StoredSettings::SetInt("added", StoredSettings::GetInt("kept") + 1);
  ASSERT_EQ(seteuid(user), 0);
  EXPECT_EQ(StoredSettings::GetInt("added"), 2);
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("readonly")));
}

TEST_F(Storage, AFailedWriteThrowsAndKeepsTheOldFile) {
  const fs::path file = folder / "Data/Config/cache.bytes";
  File::Write(file, "old");
  const auto writeOnFullDisk = [&] {
    const FullDisk fullDisk;
    File::Write(file, "new");
  };
  EXPECT_THAT(MessageThrownBy<std::system_error>(writeOnFullDisk), HasSubstr("cache.bytes"));
  EXPECT_EQ(File::Read(file), "old");
  // The one entry is the old file, so the failed write has left no partial file beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
  // A regular file cannot have a folder below it, so this path can never be created.
  EXPECT_THAT(MessageThrownBy<DataFolder::Unavailable>([&] { DataFolder::Open(file / "below"); }),
              HasSubstr("Cannot use"));
}

TEST(DataFolder, DefaultsToTheXdgPlaceAndIgnoresARelativeOne) {
  setenv("HOME", "/home/ann", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(DataFolder::DefaultPath("game"), "/data/game");
  setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(DataFolder::DefaultPath("game"), "/home/ann/.local/share/game");
}

}  // namespace
}  // namespace Platform
