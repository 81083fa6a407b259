/*
 * Runs the server on real sockets and talks to it as its clients do, in its secure and plain
 * forms, and checks logins, pushes, bad input, restarts and what survives on disk. Start launches
 * a server from the current options, so a test changes them first; calling it again restarts on
 * the same data folder. The FrameFormTest cases run once for each form.
 */
#include "server/local_server.h"

#include <zlib.h>

#include <csignal>
#include <fstream>
#include <future>

#include "server/files.h"
#include "tests/server/server_fixture.h"

namespace Server {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

using LocalServerTest = ServerTest;

/// The parameter is `Options::plain`.
class FrameFormTest : public LocalServerTest, public testing::WithParamInterface<bool> {
 protected:
  // Set in the constructor so that it holds before the test body starts a server.
  FrameFormTest() { options.plain = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(, FrameFormTest, testing::Bool(),
                         [](const auto& form) { return form.param ? "Plain" : "Secure"; });

TEST(CipherTest, AgreesWithAnotherImplementation) {
  // The message has 24 bytes and is filled with zeros to 32, two cipher blocks. Seal returns
  // base64, while the frames below carry the raw cipher text.
  const Cipher cipher("0123456789abcdef", "fedcba9876543210");
  // printf '{"type":"C2S_heartbeat"}\0\0\0\0\0\0\0\0' | openssl aes-128-cbc -nopad -a -K ... -iv ...
  EXPECT_EQ(cipher.Seal(R"({"type":"C2S_heartbeat"})"), "a0m65lPDuysgus7Z8xsf0w/yJvbPcfJOG2bPpsX8LgE=");
  const std::string cipherText =
      "\x6b\x49\xba\xe6\x53\xc3\xbb\x2b\x20\xba\xce\xd9\xf3\x1b\x1f\xd3"
      "\x0f\xf2\x26\xf6\xcf\x71\xf2\x4e\x1b\x66\xcf\xa6\xc5\xfc\x2e\x01";
  // The first byte gives the number of filler bytes to skip, here 0xC8 = 200, and the zeros at the
  // end are removed from the result.
  EXPECT_EQ(cipher.DecodeFrame("\xC8" + std::string(200, 'f') + cipherText), R"({"type":"C2S_heartbeat"})");
  // Announces 200 filler bytes, but only 32 bytes follow.
  EXPECT_EQ(cipher.DecodeFrame("\xC8" + cipherText), std::nullopt);
  // Skipping one byte leaves 31, which is not a whole number of 16-byte blocks.
  EXPECT_EQ(cipher.DecodeFrame("\x01" + cipherText), std::nullopt);
}

TEST_P(FrameFormTest, TwoPlayersInviteAndHearEachOther) {
  Link ann(Start());
  Link bob(*server);
  Link stranger(*server);
  const Json code = ann.LogIn("ann").at("data")["invite_code"];
  bob.LogIn("bob");
  bob.Ask("set_personal", {{"nick", "Bøb"}});
  bob.Ask("daily_check_in", nullptr);
  // Reads the message that follows the check-in's answer, so that later reads do not meet it.
  bob.Next();

  // An announcement needs a check-in first and must carry the player's current nickname. The
  // sender gets it back as the answer, the others as a push.
  EXPECT_EQ(bob.Ask("broadcast", {{"msg", {{"def", "Check In/Bøb"}}}}).at("data")["msg"]["def"],
            "Check In/Bøb");
  EXPECT_EQ(ann.Next()["data"]["msg"]["def"], "Check In/Bøb");
  bob.Tell("invited", {{"code", code}});
  // The reward is in the second message that the invitation sends to ann; this skips the first.
  ann.Next();
  EXPECT_EQ(ann.Next()["data"]["basic"]["USD"], 0.5);
  stranger.Tell("heartbeat");
  EXPECT_EQ(stranger.Next()["type"], "S2C_unlogined");
}

TEST_P(FrameFormTest, BadInputEndsOnlyItsOwnLink) {
  Link ann(Start());
  ann.LogIn("ann");
  // Plain servers take binary frames and secure ones text frames.
  const bool text = !options.plain;
  // In turn: a good message in the wrong kind of frame; a frame that is neither valid text nor
  // long enough for the 255 filler bytes it announces; a message one byte over the limit; and
  // bytes that form no frame. Each must close the link, which Next reports as null.
  const std::function<void(Link&)> offences[] = {
      [&](Link& client) { client.WriteFrame(Message("heartbeat"), !text); },
      [&](Link& client) { client.WriteFrame("\xff\x01", text); },
      [](Link& client) { client.Send(std::string(kMaxMessageBytes + 1, ' ')); },
      [](Link& client) { client.Write(std::string(64, '\xff')); }};
  for (const auto& offend : offences) {
    Link offender(*server);
    offend(offender);
    EXPECT_TRUE(offender.Next().is_null());
  }
  WireClient babbler(server->Port(), "");
  babbler.Write("no protocol at all\r\n\r\n");
  // Returns once the server has closed the connection.
  babbler.ReadAll();

  // Unlike the offences above, bad JSON in a proper frame is answered and the link stays open.
  ann.Send("{nonsense");
  EXPECT_EQ(ann.Next()["type"], "S2C_except");
  EXPECT_TRUE(ann.Ask("heartbeat", nullptr).at("data").contains("time"));
}

TEST_P(FrameFormTest, ListensOnAfterDroppingItsLinksAndClosesAReplacedSession) {
  Link dropped(Start());
  dropped.LogIn("ann");
  server->DropConnections();
  EXPECT_TRUE(dropped.Next().is_null());

  Link replaced(*server);
  EXPECT_EQ(replaced.LogIn("ann").at("data")["login_cnt"], 2);
  // The temporary link logs in as the same player, which ends the older session: first a notice,
  // then the close.
  Link(*server).LogIn("ann");
  EXPECT_EQ(replaced.Next()["type"], "S2C_unlogined");
  EXPECT_TRUE(replaced.Next().is_null());
}

TEST_P(FrameFormTest, APolledServerKeepsASaveThatArrivedJustBeforeItStopped) {
  // Built directly rather than by Start, so it does its work only when this thread calls Poll.
  server.emplace(options);
  EXPECT_FALSE(server->Poll());
  // The login waits for answers that come only from Poll, so it has to run on another thread while
  // this one polls.
  auto session = std::async(std::launch::async, [this] {
    auto client = std::make_unique<Link>(*server);
    client->LogIn("ann");
    return client;
  });
  while (session.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) server->Poll();
  std::unique_ptr<Link> quitter = session.get();
  // Their answers go to a closed socket, which must not stop the reading.
  for (int request = 0; request < 10; ++request) quitter->Tell("heartbeat");
  // Nothing polls after this, so the save is still unread in the socket when Start replaces the
  // server. The old server has to read and store it while stopping.
  quitter->Tell("preferences", {{"coin", 77}, {"data_ver", 1}});
  quitter.reset();

  options.port = server->Port();
  EXPECT_EQ(Link(Start()).LogIn("ann").at("data")["preferences"]["coin"], 77);
}

TEST_F(LocalServerTest, ASecureLoginCarriesTheTables) {
  const std::string zip = Link(Start()).LogIn("ann").at("data")["game_settings_info"]["zip"];
  EXPECT_EQ(server->Url(), "wss://127.0.0.1:" + std::to_string(server->Port()) + "/");
  // Base64 turns 4 characters into 3 bytes, so the length of the text is more than enough.
  std::vector<unsigned char> packed(zip.size());
  const int size =
      EVP_DecodeBlock(packed.data(), reinterpret_cast<const unsigned char*>(zip.data()), zip.size());
  std::vector<unsigned char> document(1 << 20);
  // Goes in as the room available, 1 MiB, and comes out as the number of bytes unpacked.
  uLongf length = document.size();
  ASSERT_EQ(uncompress(document.data(), &length, packed.data(), size), Z_OK);
  EXPECT_EQ(Json::parse(document.begin(), document.begin() + length), Shipped().tables);
}

TEST_F(LocalServerTest, APlainLoginNamesTheTablesAndNothingElseIsServed) {
  options.plain = true;
  const std::string url = Link(Start()).LogIn("ann").at("data")["game_settings_url"];
  const std::string origin = "http://127.0.0.1:" + std::to_string(server->Port());
  ASSERT_TRUE(url.starts_with(origin));
  const auto get = [this](const std::string& path) {
    WireClient client(server->Port(), "");
    // Written by hand so that the ".." in a path reaches the server as it stands.
    client.Write("GET " + path + " HTTP/1.1\r\nHost: here\r\n\r\n");
    return client.ReadAll();
  };
  // The body after the blank line is the sealed text of the tables.
  EXPECT_TRUE(
      get(url.substr(origin.size())).ends_with("\r\n\r\n" + Shipped().cipher.Seal(Shipped().tables.dump())));
  EXPECT_TRUE(get("/settings/../players.db").starts_with("HTTP/1.1 404"));
}

TEST_F(LocalServerTest, KeepsItsCertificateAndItsKeyPrivateAndMendsABrokenPair) {
  // Kept as a copy, because the next Start replaces the server it came from.
  const fs::path certificate = Start().CertificatePath();
  const std::string first = ReadFile(certificate);
  const fs::path key = options.dataDir / "key.pem";
  EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadFile(Start().CertificatePath()), first);

  // Cuts the key short. The next start must make a new pair, and the login shows that the new pair
  // works.
  fs::resize_file(key, 40);
  EXPECT_EQ(Link(Start()).LogIn("ann").at("data")["login_cnt"], 1);
  EXPECT_NE(ReadFile(certificate), first);
}

TEST_F(LocalServerTest, SaysWhenItsFolderOrPortIsTaken) {
  Options second = options;
  second.port = Start().Port();
  // Captures by reference, so the second call sees the changed folder.
  const auto startSecond = [&] { LocalServer{second}; };
  // The port is taken as well, so this error also shows that the folder is checked before the
  // port.
  EXPECT_THAT(startSecond, ThrowsMessage<std::runtime_error>(HasSubstr("already using the data folder")));
  second.dataDir /= "other";
  EXPECT_THAT(startSecond, ThrowsMessage<std::runtime_error>(HasSubstr("Cannot listen")));
}

TEST_F(LocalServerTest, ReportsADamagedDatabaseAndLeavesItAlone) {
  Link(Start()).LogIn("ann");
  // Stops the server first, so that the file is complete and no longer in use when it is read.
  server.reset();
  const fs::path file = options.dataDir / "players.db";
  const std::string sound = ReadFile(file);
  const std::string damaged[] = {"",
                                 "x",
                                 sound.substr(0, 50),
                                 sound.substr(0, sound.size() / 2),
                                 std::string(sound.size(), 'x'),
                                 std::string(sound).replace(8192, 8192, 8192, 'x')};
  for (const std::string& content : damaged) {
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // Start reads it.
    std::ofstream(file, std::ios::binary) << content;
    EXPECT_THAT([this] { Start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("damaged")))
        << content.size();
    EXPECT_TRUE(ReadFile(file) == content);
  }
  fs::remove(file);
  // A count of 1, although ann logged in before, shows that a missing file gives a new database.
  EXPECT_EQ(Link(Start()).LogIn("ann").at("data")["login_cnt"], 1);
}

TEST_F(LocalServerTest, TheProgramLosesNothingItAnsweredWhenKilled) {
  // The shell prints its process id and then becomes the server through exec, so the id read below
  // is the server's own. Port 0 lets the system choose a free port.
  const std::string command =
      "echo $$; exec '" SERVER_PROGRAM "' --plain --port 0 --data-dir '" + options.dataDir.string() + "'";
  FILE* program = popen(command.c_str(), "r");
  int process = 0;
  int port = 0;
  // NOLINTNEXTLINE(cert-err34-c): the server prints both numbers itself.
  ASSERT_EQ(fscanf(program, "%d Listening. Play with: brineluck --server ws://127.0.0.1:%d", &process, &port),
            2);
  // Catches a client's failure here, so that the process is still killed below.
  EXPECT_NO_THROW({
    Link ann(port, "");
    ann.LogIn("ann");
    ann.Ask("daily_check_in", nullptr);
  });
  // SIGKILL leaves the server no chance to write anything on its way out.
  kill(process, SIGKILL);
  // Waits for the process to end, so that the data folder is free for Start.
  pclose(program);
  EXPECT_NE(Link(Start()).LogIn("ann").at("data")["basic"]["daily_check_in"]["next_time"], 0);
}

}  // namespace
}  // namespace Server
