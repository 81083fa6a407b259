#include <unistd.h>

#include <cstdio>
#include <mutex>

#include "server/files.h"
#include "tests/server/server_fixture.h"
#include "tests/support/full_disk.h"

namespace Server {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

/// A server whose log the test reads.
class StorageTest : public ServerTest {
 protected:
  StorageTest() : ServerTest(/*testClock=*/true) {
    options.settingsPatch = R"({"new_player":{"credit":500}})";
    options.log = [this](const std::string& line) {
      const std::scoped_lock guard(m_lock);
      m_lines.push_back(line);
    };
  }

  /// The server stops before the log that it writes to goes.
  ~StorageTest() override { server.reset(); }

  std::vector<std::string> Lines() {
    const std::scoped_lock guard(m_lock);
    return std::exchange(m_lines, {});
  }

  /// The database as the stopped server left it.
  Database Stored() {
    server.reset();
    return Database(options.dataDir / "players.db");
  }

  fs::path File() const { return options.dataDir / "players.db"; }

 private:
  std::mutex m_lock;
  std::vector<std::string> m_lines;
};

/// The two ways a disk fills: for every write of the process, and for SQLite as a real full disk shows it.
class FullDiskTest : public StorageTest, public testing::WithParamInterface<bool> {
 protected:
  void Fill() {
    if (GetParam()) return sqliteDisk.SetFull(true);
    fullDisk.emplace();
  }
  void MakeRoom() {
    sqliteDisk.SetFull(false);
    fullDisk.reset();
  }

  Testing::SqliteFullDisk sqliteDisk;
  std::optional<Testing::FullDisk> fullDisk;
};

INSTANTIATE_TEST_SUITE_P(, FullDiskTest, testing::Bool(),
                         [](const auto& disk) { return disk.param ? "AsSqliteSeesIt" : "ForEveryFile"; });

TEST_P(FullDiskTest, APlayerGoesOnPlayingAndWhatCannotBeWrittenIsRefused) {
  Start();
  Link ann(*server);
  ann.LogIn("ann");
  ASSERT_TRUE(ann.Save({{"coin", 5}, {"data_ver", 1}}));
  Link(*server).LogIn("bob");
  Fill();

  ann.Tell("preferences", {{"coin", 9}, {"data_ver", 2}});
  EXPECT_EQ(ann.Next()["err"], "CANNOT SAVE NOW");
  EXPECT_EQ(ann.Ask("heartbeat")["err"], "");
  EXPECT_EQ(ann.Ask("update_credit", {{"change", -100}})["err"], "CANNOT SAVE NOW");
  EXPECT_EQ(ann.Ask("daily_check_in", nullptr)["err"], "CANNOT SAVE NOW");
  EXPECT_EQ(ann.Ask("info", {{"fields", {"basic"}}})["data"]["basic"]["credit"], 500);
  const Json bob = Link(*server).LogIn("bob");
  EXPECT_EQ(bob["err"], "");
  EXPECT_EQ(bob["data"]["basic"]["credit"], 500);
  EXPECT_EQ(Link(*server).LogIn("carol")["err"], "CANNOT SAVE NOW");
  EXPECT_THAT(Lines(), AllOf(Contains(HasSubstr("Cannot keep C2S_preferences")),
                             Contains(HasSubstr("Cannot keep C2S_update_credit"))));

  // The game took the save for kept: once writes succeed again, its link ends, and the login that follows
  // tells it what the server lacks.
  MakeRoom();
  now += 6;
  EXPECT_FALSE(ann.Ask("heartbeat").is_null());
  EXPECT_TRUE(ann.Next().is_null());
  Link again(*server);
  EXPECT_EQ(again.LogIn("ann")["data"]["preferences"]["data_ver"], 1);
  EXPECT_TRUE(again.Save({{"coin", 9}, {"data_ver", 2}}));
  EXPECT_EQ(again.Ask("update_credit", {{"change", -100}})["data"]["credit"], 400);
  EXPECT_EQ(Link(*server).LogIn("carol")["err"], "");
  const Json after = Link(*server).LogIn("ann")["data"];
  EXPECT_EQ(after["preferences"]["coin"], 9);
  EXPECT_EQ(after["basic"]["credit"], 400);
}

TEST_P(FullDiskTest, AfterALostSaveAGainWaitsAndTheNextLoginTellsOfTheLoss) {
  Start();
  Link ann(*server);
  ann.LogIn("ann");
  ASSERT_TRUE(ann.Save({{"lv_Length", 1}, {"data_ver", 1}}));
  Fill();
  ann.Tell("preferences", {{"lv_Length", 9}, {"data_ver", 2}});
  EXPECT_EQ(ann.Next()["err"], "CANNOT SAVE NOW");
  MakeRoom();
  Lines();

  // With room again, a gain on that link would be judged against the line that the server has: it waits, and
  // the game sends it again after its save. A later save is kept, but the version stays before the lost one.
  const Json gain = {{"change", 5}, {"conf_pos", {"CheckIn", 0, "reward"}}, {"request_id", 4}};
  const Json refused = ann.Ask("update_credit", gain);
  EXPECT_EQ(refused["err"], "CANNOT SAVE NOW");
  EXPECT_EQ(refused["data"]["request_id"], 4);
  ann.Tell("preferences", {{"coin", 3}, {"data_ver", 3}});
  EXPECT_TRUE(ann.Next().is_null()) << "the link ends";
  const Json login = Link(*server).LogIn("ann")["data"]["preferences"];
  EXPECT_EQ(login["data_ver"], 1);
  EXPECT_EQ(login["coin"], 3);
  EXPECT_EQ(login["lv_Length"], 1);
}

TEST_P(FullDiskTest, AServerStartsOnAFullDiskFromAnIntactSave) {
  Link(Start()).LogIn("ann");
  server.reset();
  const std::string saved = ReadFile(File());
  Fill();
  Start();
  const Json login = Link(*server).LogIn("ann");
  EXPECT_EQ(login["err"], "");
  EXPECT_EQ(login["data"]["basic"]["credit"], 500);
  server.reset();
  MakeRoom();
  EXPECT_TRUE(ReadFile(File()) == saved);
}

TEST_F(StorageTest, SaysWhatKeepsItFromUsingTheFile) {
  {
    const Testing::FullDisk fullDisk;
    EXPECT_THAT([this] { Start(); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("no room"), Not(HasSubstr("damaged")))));
  }
  EXPECT_THAT(std::vector(fs::directory_iterator(options.dataDir), {}),
              Not(Contains(testing::Property(&fs::directory_entry::path, File().string() + ".new"))));
  EXPECT_FALSE(fs::exists(File()));

  fs::create_directory(File());
  EXPECT_THAT([this] { Start(); },
              ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("folder"), Not(HasSubstr("damaged")))));
  fs::remove(File());
  EXPECT_EQ(Link(Start()).LogIn("ann")["err"], "");
}

TEST_F(StorageTest, TheProgramSaysWhenItMayNotWriteTheFile) {
  Link(Start()).LogIn("ann");
  server.reset();
  // Root may write anything, so the program runs as nobody, in a folder that it may write.
  fs::remove(options.dataDir / "server.lock");
  fs::permissions(options.dataDir, fs::perms::all);
  fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string asNobody = getuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  // A program that starts would serve until it is stopped.
  const std::string command = "timeout 10 " + asNobody +
                              "'" SERVER_PROGRAM "' --plain --port 0 --data-dir '" +
                              options.dataDir.string() + "' 2>&1";
  FILE* program = popen(command.c_str(), "r");
  std::string output(4096, '\0');
  output.resize(fread(output.data(), 1, output.size(), program));
  EXPECT_NE(pclose(program), 0);
  EXPECT_THAT(output, AllOf(HasSubstr("Cannot write the saved players in " + File().string()),
                            HasSubstr("Permission denied"), Not(HasSubstr("damaged"))));
}

TEST_F(StorageTest, ADamagedSaveRecordIsKeptAsideAndLocksNobodyOut) {
  Start();
  Link ann(*server);
  const std::string uid = ann.LogIn("ann")["data"]["uid"];
  ASSERT_TRUE(ann.Save({{"max_score", 70}, {"coin", 5}, {"data_ver", 1}}));
  Link bob(*server);
  bob.LogIn("bob");
  ASSERT_TRUE(bob.Save({{"max_score", 30}, {"data_ver", 1}}));

  // Each is a record that the integrity check passes but that does not read as a save.
  const char* damages[] = {"'{\"max_score\":70,\"co'", "x'00ff7b22'", "'[70]'",
                           "CAST(x'7b22a0223a37307d' AS TEXT)"};
  for (const char* damage : damages) {
    server.reset();
    Stored().Run((std::string("UPDATE players SET preferences = ") + damage + " WHERE uid = ?").c_str(), uid);
    Start();
    Link other(*server);
    other.LogIn("bob");
    const Json ranking = other.Ask("ranking_v2", {{"name", "max_score"}});
    EXPECT_EQ(ranking["err"], "") << damage;
    EXPECT_EQ(ranking["data"]["cur_season"]["ranking"][0]["score"], 30) << damage;
    EXPECT_EQ(ranking["data"]["cur_season"]["personal_ranking"]["score"], 30) << damage;

    for (int login = 0; login < 2; ++login) {
      const Json again = Link(*server).LogIn("ann");
      EXPECT_EQ(again["err"], "") << damage;
      EXPECT_EQ(again["data"]["basic"]["credit"], 500) << damage;
      EXPECT_FALSE(again["data"]["preferences"].contains("coin")) << damage;
    }
    EXPECT_THAT(Lines(), ElementsAre(HasSubstr(uid))) << damage;
    Database stored = Stored();
    EXPECT_EQ(stored.Integer((std::string("SELECT record IS ") + damage +
                              " FROM damaged_records ORDER BY rowid DESC LIMIT 1")
                                 .c_str()),
              1)
        << damage;
  }
  Database stored = Stored();
  EXPECT_EQ(stored.Integer("SELECT count(*) FROM damaged_records WHERE what = 'preferences'"), 4);
}

}  // namespace
}  // namespace Server
