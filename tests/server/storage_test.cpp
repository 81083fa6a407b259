/*
 * Runs the server against save files that cannot be written or hold damaged values, and checks
 * what players, the log and the database show afterwards. Each test plays through Link
 * connections, stops the server, changes the file or the disk, starts again and looks at the
 * outcome. The fixture collects the server's log lines, and reading them empties the list, so each
 * check covers what was logged since the last one. The server has to be stopped before a test
 * opens or compares the database file, and started again before anyone can log in.
 */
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
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

/// A server whose log the test reads.
class StorageTest : public ServerTest {
 protected:
  // The callback captures `this` and fills a member of this class, so the server must not outlive
  // it. The 500 credits for a new player are the base of the balances expected below, such as 400
  // after a change of -100.
  StorageTest() : ServerTest(/*testClock=*/true) {
    options.settingsPatch = R"({"new_player":{"credit":500}})";
    options.log = [this](const std::string& line) {
      const std::scoped_lock guard(m_lock);
      m_lines.push_back(line);
    };
  }

  /// The server stops before the log that it writes to goes.
  ~StorageTest() override { server.reset(); }

  // Hands over the lines and leaves the list empty. A test may therefore call it just to drop the
  // noise of its setup, and an exact ElementsAre afterwards counts only newer lines.
  std::vector<std::string> Lines() {
    const std::scoped_lock guard(m_lock);
    return std::exchange(m_lines, {});
  }

  /// The database as the stopped server left it.
  Database Stored() {
    // Stopping comes first, so that the test does not open the file beside a running server.
    // Calling this twice in a row is fine, since resetting an empty `server` does nothing, but the
    // test must call Start() before it goes on playing.
    server.reset();
    return Database(options.dataDir / "players.db");
  }

  // Gives the path alone and leaves the server as it is, unlike Stored().
  fs::path File() const { return options.dataDir / "players.db"; }

 private:
  // Guards `m_lines`, which the server's log callback appends to while the test may be draining
  // it.
  std::mutex m_lock;
  std::vector<std::string> m_lines;
};

/// The two ways a disk fills: for every write of the process, and for SQLite as a real full disk shows it.
class FullDiskTest : public StorageTest, public testing::WithParamInterface<bool> {
 protected:
  // The parameter picks the kind of full disk: true switches `sqliteDisk`, false creates
  // `fullDisk`, whose mere existence fills the disk.
  void Fill() {
    if (GetParam()) return sqliteDisk.SetFull(true);
    fullDisk.emplace();
  }
  // Undoes both kinds without asking which was used, so it also does no harm when the other kind
  // was active.
  void MakeRoom() {
    sqliteDisk.SetFull(false);
    fullDisk.reset();
  }

  Testing::SqliteFullDisk sqliteDisk;
  // Empty while there is room; it is created and destroyed during a test to mark the span in which
  // writes fail.
  std::optional<Testing::FullDisk> fullDisk;
};

// Runs each TEST_P twice, once for each kind of full disk, and names the runs after the kind.
INSTANTIATE_TEST_SUITE_P(, FullDiskTest, testing::Bool(),
                         [](const auto& disk) { return disk.param ? "AsSqliteSeesIt" : "ForEveryFile"; });

// Covers both halves of an outage: what is answered and refused while the disk is full, and how
// the game and the server come to agree again once there is room.
TEST_P(FullDiskTest, APlayerGoesOnPlayingAndWhatCannotBeWrittenIsRefused) {
  Start();
  Link ann(*server);
  ann.LogIn("ann");
  ASSERT_TRUE(ann.Save({{"coin", 5}, {"data_ver", 1}}));
  // Bob is registered while there is room. His login during the outage is that of a known player,
  // while Carol's would need a new row.
  Link(*server).LogIn("bob");
  Fill();

  // Tell does not wait for an answer, so the refusal of this save is picked up by the Next() that
  // follows.
  ann.Tell("preferences", {{"coin", 9}, {"data_ver", 2}});
  EXPECT_EQ(ann.Next()["err"], "CANNOT SAVE NOW");
  EXPECT_EQ(ann.Ask("heartbeat")["err"], "");
  EXPECT_EQ(ann.Ask("update_credit", {{"change", -100}})["err"], "CANNOT SAVE NOW");
  EXPECT_EQ(ann.Ask("daily_check_in", nullptr)["err"], "CANNOT SAVE NOW");
  // Still 500, not 400: the refused change of -100 must not linger in memory after its write
  // failed, and neither may the refused check-in.
  EXPECT_EQ(ann.Ask("info", {{"fields", {"basic"}}})["data"]["basic"]["credit"], 500);
  const Json bob = Link(*server).LogIn("bob");
  EXPECT_EQ(bob["err"], "");
  EXPECT_EQ(bob["data"]["basic"]["credit"], 500);
  // A player who cannot be stored is turned away instead of playing on an account that would be
  // lost.
  EXPECT_EQ(Link(*server).LogIn("carol")["err"], "CANNOT SAVE NOW");
  EXPECT_THAT(Lines(), AllOf(Contains(HasSubstr("Cannot keep C2S_preferences")),
                             Contains(HasSubstr("Cannot keep C2S_update_credit"))));

  // The game took the save for kept: once writes succeed again, its link ends, and the login that follows
  // tells it what the server lacks.
  MakeRoom();
  now += 6;
  // The order matters here: the heartbeat is still answered, and only then does Next() return null
  // because the link has ended.
  EXPECT_FALSE(ann.Ask("heartbeat").is_null());
  EXPECT_TRUE(ann.Next().is_null());
  Link again(*server);
  // Version 1 is the last save that reached the file. The game holds version 2, so it can tell
  // from this answer that it must send its save again, as the next step does.
  EXPECT_EQ(again.LogIn("ann")["data"]["preferences"]["data_ver"], 1);
  EXPECT_TRUE(again.Save({{"coin", 9}, {"data_ver", 2}}));
  // 500 - 100 = 400. The same request that failed earlier is now applied, and applied once.
  EXPECT_EQ(again.Ask("update_credit", {{"change", -100}})["data"]["credit"], 400);
  // The failed attempt during the outage left nothing behind that would block this name.
  EXPECT_EQ(Link(*server).LogIn("carol")["err"], "");
  // A fresh login reads the values back, so they were kept and not just acknowledged.
  const Json after = Link(*server).LogIn("ann")["data"];
  EXPECT_EQ(after["preferences"]["coin"], 9);
  EXPECT_EQ(after["basic"]["credit"], 400);
}

// The lost save is version 2. The test follows what the same link may still do after it, and what
// the next login reports.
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
  // The refusal comes although the disk has room again. It carries the `request_id` of 4, by which
  // the game can match it to the gain that it has to repeat.
  const Json refused = ann.Ask("update_credit", gain);
  EXPECT_EQ(refused["err"], "CANNOT SAVE NOW");
  EXPECT_EQ(refused["data"]["request_id"], 4);
  ann.Tell("preferences", {{"coin", 3}, {"data_ver", 3}});
  EXPECT_TRUE(ann.Next().is_null()) << "the link ends";
  // Three saves were sent: version 1 with `lv_Length` 1, the lost version 2 with `lv_Length` 9,
  // and version 3 with `coin` 3. The result holds `coin` 3 from the last and `lv_Length` 1 from
  // the first. Reporting version 3 would hide that the 9 is gone, so the version stays at 1.
  const Json login = Link(*server).LogIn("ann")["data"]["preferences"];
  EXPECT_EQ(login["data_ver"], 1);
  EXPECT_EQ(login["coin"], 3);
  EXPECT_EQ(login["lv_Length"], 1);
}

TEST_P(FullDiskTest, AServerStartsOnAFullDiskFromAnIntactSave) {
  Link(Start()).LogIn("ann");
  server.reset();
  // Read after the server has stopped, so that the bytes are those of a closed database and can be
  // compared as a whole later.
  const std::string saved = ReadFile(File());
  Fill();
  Start();
  const Json login = Link(*server).LogIn("ann");
  EXPECT_EQ(login["err"], "");
  EXPECT_EQ(login["data"]["basic"]["credit"], 500);
  server.reset();
  MakeRoom();
  // The files must match byte for byte: starting, logging in and stopping on a full disk changed
  // nothing. Comparing inside EXPECT_TRUE keeps a failure from printing two whole databases.
  EXPECT_TRUE(ReadFile(File()) == saved);
}

/// A value to mend waits for a disk that takes writes, and the rankings and the draw leave it out meanwhile.
TEST_P(FullDiskTest, AServerStartsOnAFullDiskWithAValueToMend) {
  Start();
  Link ann(*server);
  const std::string uid = ann.LogIn("ann")["data"]["uid"];
  ASSERT_EQ(ann.Try("common_raffle_pool_free_ticket", nullptr), "");
  Link(*server).LogIn("bob");
  server.reset();
  // Each Stored() is a temporary that closes the database at the end of its statement, so the file
  // is free again before the next Start().
  Stored().Run("UPDATE players SET credit = 'lots' WHERE uid = ?", uid);
  Stored().Run("UPDATE raffle_entries SET tickets = 'many'");
  Fill();
  Start();
  Link bob(*server);
  bob.LogIn("bob");
  // Only Bob's 500 may lead. SQLite sorts text above numbers, so a stored 'lots' that was not left
  // out could take the first place.
  EXPECT_EQ(bob.Ask("ranking_v2", {{"name", "credit"}})["data"]["cur_season"]["ranking"][0]["score"], 500);
  const Json raffle = bob.Ask("common_raffle_extra_info", nullptr);
  EXPECT_EQ(raffle["err"], "");
  // The single entry in the draw is Ann's, and its ticket count is unreadable, so the progress
  // counts nothing.
  EXPECT_EQ(raffle["data"]["progress"], 0);
  EXPECT_THAT(Lines(), Contains(HasSubstr("Cannot mend")));
  server.reset();
  MakeRoom();
  Start();
  // The check for "Cannot mend" emptied the log, so these are the lines since then: exactly two,
  // the credit before the tickets. With room again, the values that had to wait are mended at this
  // start.
  EXPECT_THAT(Lines(),
              ElementsAre(HasSubstr("credit of player " + uid), HasSubstr("tickets of player " + uid)));
  EXPECT_EQ(Link(*server).LogIn("ann")["data"]["basic"]["credit"], 500);
}

// Three starts in one folder: on a full disk, with a folder in the file's place, and with nothing
// in the way. The errors must name the real cause and not call the save damaged.
TEST_F(StorageTest, SaysWhatKeepsItFromUsingTheFile) {
  {
    const Testing::FullDisk fullDisk;
    EXPECT_THAT([this] { Start(); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("no room"), Not(HasSubstr("damaged")))));
  }
  // The failed start may leave neither the database nor a half-written "players.db.new" behind.
  // The `{}` is the end iterator of the directory listing.
  EXPECT_THAT(std::vector(fs::directory_iterator(options.dataDir), {}),
              Not(Contains(testing::Property(&fs::directory_entry::path, File().string() + ".new"))));
  EXPECT_FALSE(fs::exists(File()));

  fs::create_directory(File());
  EXPECT_THAT([this] { Start(); },
              ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("folder"), Not(HasSubstr("damaged")))));
  fs::remove(File());
  // Once the obstacle is gone the same folder works, so neither failure left a lasting trace.
  EXPECT_EQ(Link(Start()).LogIn("ann")["err"], "");
}

TEST_F(StorageTest, TheProgramSaysWhenItMayNotWriteTheFile) {
  Link(Start()).LogIn("ann");
  server.reset();
  // Root may write anything, so the program runs as nobody, in a folder that it may write.
  fs::remove(options.dataDir / "server.lock");
  // The lock file removed above belongs to the user of the test. In a folder open to all, the
  // program can create its own, and the read-only database remains the one obstacle.
  fs::permissions(options.dataDir, fs::perms::all);
  fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // For a user other than root the prefix stays empty, as the file mode alone is enough to stop
  // writes.
  const std::string asNobody = getuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  // A program that starts would serve until it is stopped.
  const std::string command = "timeout 10 " + asNobody +
                              "'" SERVER_PROGRAM "' --plain --port 0 --data-dir '" +
                              options.dataDir.string() + "' 2>&1";
  FILE* program = popen(command.c_str(), "r");
  std::string output(4096, '\0');
  // Reads up to 4096 bytes, with the error output merged in by `2>&1`, and cuts the string to what
  // arrived, so that no padding of null characters remains.
  output.resize(fread(output.data(), 1, output.size(), program));
  // Not proof by itself: a program that kept on serving would be ended by `timeout`, which also
  // returns a non-zero status. The text below tells the two apart.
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
  // The literals are SQL expressions, pasted into the UPDATE here and into the comparison at the
  // end of the loop. They stand for JSON that is cut off, a blob, valid JSON that is a list and
  // not an object, and raw bytes cast to text.
  for (const char* damage : damages) {
    server.reset();
    Stored().Run((std::string("UPDATE players SET preferences = ") + damage + " WHERE uid = ?").c_str(), uid);
    Start();
    Link other(*server);
    other.LogIn("bob");
    const Json ranking = other.Ask("ranking_v2", {{"name", "max_score"}});
    EXPECT_EQ(ranking["err"], "") << damage;
    // Ann's 70 would lead if her record could be read. It drops out, Bob's 30 moves up, and the
    // ranking as a whole still answers.
    EXPECT_EQ(ranking["data"]["cur_season"]["ranking"][0]["score"], 30) << damage;
    EXPECT_EQ(ranking["data"]["cur_season"]["personal_ranking"]["score"], 30) << damage;

    // The second login shows that the first left a usable account. Together with the start, the
    // two may log just one line, which is checked after the loop.
    for (int login = 0; login < 2; ++login) {
      const Json again = Link(*server).LogIn("ann");
      EXPECT_EQ(again["err"], "") << damage;
      EXPECT_EQ(again["data"]["basic"]["credit"], 500) << damage;
      EXPECT_FALSE(again["data"]["preferences"].contains("coin")) << damage;
    }
    EXPECT_THAT(Lines(), ElementsAre(HasSubstr(uid))) << damage;
    Database stored = Stored();
    // The record has to be kept exactly as it was. `IS` yields 1 only for an equal value of the
    // same kind, so a blob turned into text would fail. The highest rowid is the row that this
    // pass added.
    EXPECT_EQ(stored.Integer((std::string("SELECT record IS ") + damage +
                              " FROM damaged_records ORDER BY rowid DESC LIMIT 1")
                                 .c_str()),
              1)
        << damage;
  }
  Database stored = Stored();
  // Four damages, four rows: no record was set aside twice over the repeated starts and logins.
  EXPECT_EQ(stored.Integer("SELECT count(*) FROM damaged_records WHERE what = 'preferences'"), 4);
}

/// A friendship whose inviter cannot be found again is left out, but its player was paid for entering a code:
/// neither they nor a second inviter are paid for it again.
TEST_F(StorageTest, AFriendshipLeftOutAtTheStartPaysNobodyAgain) {
  Start();
  Link ann(*server);
  const std::string uid = ann.LogIn("ann")["data"]["uid"];
  const Json bobsCode = Link(*server).LogIn("bob")["data"]["invite_code"];
  const Json carolsCode = Link(*server).LogIn("carol")["data"]["invite_code"];
  ASSERT_EQ(ann.Try("invited", {{"code", bobsCode}}), "");
  // Taken after the payment for entering Bob's code, so an equal balance at the end means no
  // second payment.
  const std::int64_t credit = ann.Credit();
  server.reset();
  {
    Database stored(File());
    // No player has the id 'Bob', so the foreign key would refuse the value if it were enforced.
    stored.Run("PRAGMA foreign_keys = OFF");
    // With the ledger's 'invite' entry intact, the inviter could be found again. Renaming the
    // reason removes that trace, and the friendship has to be left out.
    stored.Run("UPDATE ledger SET reason = 'gift' WHERE reason = 'invite'");
    stored.Run("UPDATE friendships SET inviter = 'Bob'");
  }
  Start();
  EXPECT_THAT(Lines(), ElementsAre(HasSubstr(uid)));

  Link again(*server);
  again.LogIn("ann");
  // Ann still counts as invited although the friendship is gone, and this is what makes the second
  // code fail.
  EXPECT_EQ(again.Ask("info", {{"fields", {"personal"}}})["data"]["personal"]["invited"], 1);
  EXPECT_EQ(again.Try("invited", {{"code", carolsCode}}), "ALREADY INVITED");
  EXPECT_EQ(again.Credit(), credit);
  Link carol(*server);
  carol.LogIn("carol");
  EXPECT_EQ(carol.Ask("info", {{"fields", {"basic"}}})["data"]["basic"]["USD"], 0);
}

/// Values that the schema forbids, as a hand or a damaged disk writes them, each in a row of Ann's: the
/// server starts, nobody else notices, and Ann goes on with her diamonds and dollars.
TEST_F(StorageTest, AValueThatBreaksTheSchemaIsMendedAndHarmsNobodyElse) {
  // Replaces the fixture's patch. A pool of 3 tickets lets one ticket of Ann's and two of Bob's
  // fill the first draw, and the 61 seconds added to the clock pass the 60 of `reveal_seconds`.
  options.settingsPatch =
      R"({"new_player":{"credit":500,"USD":2},"raffle":{"pool_tickets":3,"reveal_seconds":60}})";
  Start();
  Link ann(*server);
  Link bob(*server);
  const std::string uid = ann.LogIn("ann")["data"]["uid"];
  const Json bobsCode = bob.LogIn("bob")["data"]["invite_code"];
  // The first draw is held with a prize for each; Ann has two tickets in the second, a friend and a check-in.
  ASSERT_EQ(ann.Try("common_raffle_pool_buy_ticket", {{"price_type", 0}}), "");
  ASSERT_EQ(bob.Try("common_raffle_pool_buy_ticket", {{"price_type", 0}}), "");
  ASSERT_EQ(bob.Try("common_raffle_pool_buy_ticket", {{"price_type", 0}}), "");
  now += 61;
  ASSERT_EQ(ann.Try("common_raffle_extra_info", nullptr), "");
  ASSERT_EQ(ann.Try("common_raffle_pool_buy_ticket", {{"price_type", 0}}), "");
  ASSERT_EQ(ann.Try("common_raffle_pool_free_ticket", {{"ad", true}}), "");
  ASSERT_EQ(ann.Try("invited", {{"code", bobsCode}}), "");
  ASSERT_EQ(ann.Try("daily_check_in", nullptr), "");
  // The reward is taken from the tables, so the claim stays valid when they are tuned.
  const int reward = Shipped().tables.at("CheckIn").at(0).at("reward");
  ASSERT_EQ(ann.Try("update_credit", {{"change", reward}, {"conf_pos", {"CheckIn", 0, "reward"}}}), "");
  // What Ann owns before any damage; each pass of the loop must give her back exactly this.
  const Json balances = ann.Ask("info", {{"fields", {"basic"}}})["data"]["basic"];
  const std::int64_t bobsCredit = bob.Credit();
  server.reset();
  // The bytes of the intact database. Each damage is applied to a fresh copy of them, so the cases
  // do not build on one another.
  const std::string sound = ReadFile(File());
  Lines();

  const std::string anns = "(SELECT id FROM players WHERE uid = '" + uid + "')";
  // One way to break a row and what should become of the value. It is either kept aside under the
  // name in `kept`, or rebuilt, and then `same` may hold a query whose result must not change.
  // Leaving `same` out means no such comparison.
  struct Damage {
    // May hold several statements, parted by a semicolon and a space. The loop below splits there,
    // so a literal in the SQL must not contain that pair.
    std::string sql;
    /// What damaged_records keeps of it; null for a value that is rebuilt.
    const char* kept;
    /// A rebuilt value that comes out as it was before the damage.
    std::string same;
  };
  // The rows for `credit` and `cents` need no query in `same`, since the login and the ledger sums
  // below check them. `inviter` appears twice: rebuilt while the ledger still tells of the
  // invitation, kept aside once that entry is renamed too.
  const Damage damages[] = {
      {"UPDATE raffle_entries SET tickets = 'many' WHERE draw = 2 AND player = " + anns,
       "raffle_entries.tickets"},
      {"UPDATE draws SET reveal_time = 'soon' WHERE number = 2", nullptr,
       "SELECT reveal_time FROM draws WHERE number = 2"},
      {"UPDATE draws SET reveal_time = 'long ago' WHERE number = 1", nullptr,
       "SELECT reveal_time FROM draws WHERE number = 1"},
      {"UPDATE players SET credit = -5 WHERE id = " + anns, nullptr},
      {"UPDATE players SET credit = 'lots' WHERE id = " + anns, nullptr},
      {"UPDATE players SET cents = x'01' WHERE id = " + anns, nullptr},
      {"UPDATE players SET tz = 'Mars' WHERE id = " + anns, "tz"},
      {"UPDATE players SET check_ins = 'all' WHERE id = " + anns, nullptr,
       "SELECT check_ins FROM players WHERE id = " + anns},
      {"UPDATE players SET online_time = 'long' WHERE id = " + anns, "online_time"},
      {"UPDATE claims SET time = 'late' WHERE player = " + anns, nullptr},
      {"UPDATE raffle_entries SET prize_value = 'big' WHERE draw = 1 AND player = " + anns, nullptr,
       "SELECT prize_value FROM raffle_entries WHERE draw = 1 AND player = " + anns},
      {"UPDATE raffle_entries SET claimed = 'no' WHERE draw = 1 AND player = " + anns,
       "raffle_entries.claimed"},
      {"UPDATE friendships SET collected = 'none' WHERE friend = " + anns, "friendships.collected"},
      {"UPDATE players SET reg_time = 'once' WHERE id = " + anns, nullptr,
       "SELECT reg_time FROM players WHERE id = " + anns},
      {"UPDATE players SET login_day = x'00' WHERE id = " + anns, "login_day"},
      {"UPDATE claims SET day = 'today' WHERE player = " + anns, nullptr,
       "SELECT group_concat(day) FROM claims WHERE player = " + anns},
      {"UPDATE players SET check_in_day = 'today' WHERE id = " + anns, nullptr,
       "SELECT check_in_day FROM players WHERE id = " + anns},
      {"UPDATE raffle_entries SET rank = 'first' WHERE draw = 1 AND player = " + anns, "raffle_entries.rank"},
      {"UPDATE raffle_entries SET prize_type = 'cash' WHERE draw = 1 AND player = " + anns, nullptr,
       "SELECT prize_type FROM raffle_entries WHERE draw = 1 AND player = " + anns},
      {"UPDATE friendships SET time = 'then' WHERE friend = " + anns, nullptr,
       "SELECT time FROM friendships WHERE friend = " + anns},
      {"UPDATE friendships SET woken_at = 'never' WHERE friend = " + anns, "friendships.woken_at"},
      {"UPDATE friendships SET inviter = 'Bob' WHERE friend = " + anns, nullptr,
       "SELECT inviter FROM friendships WHERE friend = " + anns},
      {"UPDATE ledger SET reason = 'gift' WHERE reason = 'invite'; UPDATE friendships SET inviter = 'Bob'",
       "friendships.inviter"},
      {"UPDATE friendships SET earned = 'much' WHERE friend = " + anns, nullptr,
       "SELECT earned FROM friendships WHERE friend = " + anns},
      {"INSERT INTO redeems (player, kind, email, mobile, record) VALUES (" + anns +
           ", 'gifts', 'ann@example.com', '', '{\"id\":')",
       "redeems.record"},
  };
  // Stops the server before touching its file, and drops its last log lines so that they do not
  // count for the next damage. The "-wal" file must go as well, or SQLite could apply leftover
  // pages of the damaged database to the intact one. Removing a file that is not there is no
  // error.
  const auto restore = [&] {
    server.reset();
    Lines();
    ReplacePrivateFile(File(), sound);
    fs::remove(File().string() + "-wal");
  };
  for (const Damage& damage : damages) {
    const auto& sql = damage.sql;
    Json before;
    {
      Database stored(File());
      // Read before the damage is done, to be compared with the rebuilt value at the end of the
      // pass.
      if (!damage.same.empty()) before = stored.Row(damage.same.c_str());
      // As the sqlite3 shell writes by hand.
      stored.Run("PRAGMA ignore_check_constraints = ON");
      stored.Run("PRAGMA foreign_keys = OFF");
      // Gives Run one statement at a time. For a single statement of 60 characters, find() fails,
      // `end` becomes 60 and `start` 62, which ends the loop; the entry that changes ledger and
      // friendships takes two rounds.
      for (std::size_t start = 0; start < sql.size();) {
        const std::size_t end = std::min(sql.find("; ", start), sql.size());
        stored.Run(sql.substr(start, end - start).c_str());
        start = end + 2;
      }
    }
    EXPECT_NO_THROW(Start()) << sql;
    // EXPECT_NO_THROW reports a failed start but goes on. Without a server the rest of the pass
    // would use a null pointer, so the file is restored and the next damage gets its turn.
    if (!server) {
      restore();
      continue;
    }
    // Something must be logged, and each line has to concern Ann or a draw; a line about Bob alone
    // would mean that the damage had spread.
    EXPECT_THAT(Lines(), AllOf(Not(IsEmpty()), Each(AnyOf(HasSubstr("player " + uid), HasSubstr("of draw")))))
        << sql;

    Link other(*server);
    EXPECT_EQ(other.LogIn("bob")["err"], "") << sql;
    EXPECT_EQ(other.Try("common_raffle_extra_info", nullptr), "") << sql;
    Json history = other.Ask("common_raffle_history");
    EXPECT_EQ(history["err"], "") << sql;
    for (Json& winner : history["data"]["history"]) {
      // A damaged column must not reach the other players as text, so the type is checked and not
      // the value.
      for (const char* number : {"revealed_time", "ticket", "price"}) {
        EXPECT_TRUE(winner[number].is_number_integer()) << sql << " " << winner;
      }
    }
    const Json ranking = other.Ask("ranking_v2", {{"name", "credit"}})["data"]["cur_season"]["ranking"];
    // The top score is the larger of the two balances, so Ann is ranked by her mended credit and
    // not left out.
    EXPECT_EQ(ranking[0]["score"], std::max(balances["credit"].get<std::int64_t>(), bobsCredit)) << sql;
    const Json friends = other.Ask("info", {{"fields", {"rank_commision"}}})["data"]["rank_commision"];
    // An empty list passes, as when the friendship was left out; what counts is that no entry
    // carries a value of the wrong type.
    for (const Json& friendship : friends) {
      EXPECT_TRUE(friendship["commission"].is_number_integer()) << sql;
      EXPECT_TRUE(friendship["pending_commission"]["fishing"].is_number_integer()) << sql;
    }
    const Json times = other.Ask("friends_info", {{"uids", {uid}}})["data"]["result"];
    for (const Json& friendship : times)
      EXPECT_TRUE(friendship["valid_online_time"].is_number_integer()) << sql;

    Link again(*server);
    Json login = again.LogIn("ann");
    EXPECT_EQ(login["err"], "") << sql;
    EXPECT_EQ(login["data"]["basic"]["credit"], balances["credit"]) << sql;
    EXPECT_EQ(login["data"]["basic"]["USD"], balances["USD"]) << sql;
    if (login["err"] == "") {
      EXPECT_EQ(again.Try("common_raffle_extra_info", nullptr), "") << sql;
      EXPECT_EQ(again.Try("info", {{"fields", {"gifts", "paypal_trial"}}}), "") << sql;
    }

    // The lines of the start were taken above. Nothing new may appear during play, so the mending
    // was finished before the first login.
    EXPECT_THAT(Lines(), IsEmpty()) << sql;

    Database stored = Stored();
    // Counts players whose balance differs from the sum of their ledger. total() gives 0 where
    // sum() would give null for a player without entries, and `IS NOT` also catches a balance that
    // is null or still text.
    EXPECT_EQ(
        stored.Integer(
            "SELECT count(*) FROM players WHERE"
            "  credit IS NOT (SELECT total(change) FROM ledger WHERE player = id AND currency = 'credit') OR"
            "  cents IS NOT (SELECT total(change) FROM ledger WHERE player = id AND currency = 'cents')"),
        0)
        << sql;
    if (!damage.same.empty()) {
      EXPECT_EQ(stored.Row(damage.same.c_str()), before) << sql;
    }
    // The table is looked up in the schema first, because it need not exist when nothing was set
    // aside, and a query on a missing table would fail.
    const bool anyKept =
        stored.Integer("SELECT count(*) FROM sqlite_master WHERE name = 'damaged_records'") > 0;
    EXPECT_EQ(anyKept, damage.kept != nullptr) << sql;
    if (damage.kept && anyKept) {
      // Exactly one row under the expected name, and it belongs to Ann.
      EXPECT_EQ(
          stored.Integer(("SELECT count(*) FROM damaged_records WHERE what = ? AND player = " + anns).c_str(),
                         damage.kept),
          1)
          << sql;
    }
    restore();
  }
}

}  // namespace
}  // namespace Server
