/*
 * Checks packing, unpacking and folder clearing against real files, with the zip and unzip
 * commands as the second opinion. The fixture enters a scratch folder and builds a small www tree
 * there before each test, so the relative paths in the tests and shell commands all meet in that
 * folder. Failures are judged by the return value or exception, by what is left on disk and, in
 * some tests, by the captured error log.
 */
#include <gmock/gmock.h>

#include "framework/util/gzip_helper.h"
#include "platform/codec/zip_archive.h"
#include "platform/device/file.h"
#include "tests/framework/util/shell.h"
#include "tests/support/log_capture.h"

namespace Keltrin {
namespace {

using Testing::Shell;
namespace fs = std::filesystem;
namespace File = Platform::File;

struct Archives : testing::Test {
  Archives() {
    Testing::EnterScratchFolder();
    std::string large;
    // The squares of 0 to 4999 give 35,374 digits; the largest, 24,990,001, still fits an int.
    for (int i = 0; i < 5000; ++i) large += std::to_string(i * i);
    File::Write("www/www/large.txt", large);
    File::Write("www/鱼.txt", "fish");
    File::Write("www/b.META", "");
    // create_directory makes only the last level, so this has to follow the writes that bring www
    // into being.
    fs::create_directory("www/empty");
  }

  /// An archive of one file under a name that no well-behaved tool would write.
  static void WriteArchiveWith(const std::string& entryName) {
    // Each call writes odd.zip anew, so a test can go through several names with one archive path.
    Platform::ZipWriter writer("odd.zip", 1, 0);
    writer.AddFolder("sub/");
    writer.AddFile(entryName, "www/鱼.txt");
    writer.Finish();
  }

  Testing::LogCapture log;
};

TEST_F(Archives, UnzipCommandReadsWhatIsPacked) {
  File::Write("www/a.meta", "left out");
  ASSERT_TRUE(GZipHelper::ZipAll("www", "packed.zip"));
  // The file was left out of the archive, so it must go from the source too, or diff would report
  // it. The upper-case b.META stays in both.
  fs::remove("www/a.meta");
  ASSERT_TRUE(
      Shell("export LC_ALL=C.UTF-8; unzip -Z1 packed.zip > list && unzip -q packed.zip -d out && diff -r www "
            "out/www"));
  // A folder's files come before its subfolders, and every name starts with the packed folder's
  // own name.
  EXPECT_EQ(File::Read("list"), "www/\nwww/b.META\nwww/鱼.txt\nwww/empty/\nwww/www/\nwww/www/large.txt\n");
}

TEST_F(Archives, PackingReportsWhatItCouldNotDo) {
  EXPECT_FALSE(GZipHelper::ZipAll("missing", "packed.zip"));
  EXPECT_FALSE(fs::exists("packed.zip"));
  EXPECT_THROW(GZipHelper::ZipAll("www", "missing/packed.zip"), Platform::CodecError);

  fs::create_symlink("nowhere", "www/empty/unreadable");
  EXPECT_FALSE(GZipHelper::ZipAll("www/", "packed.zip"));
  ASSERT_TRUE(GZipHelper::UnZip("packed.zip", "out"));
  EXPECT_EQ(File::Read("out/www/鱼.txt"), "fish");
  EXPECT_FALSE(fs::exists("out/www/www"));
}

TEST_F(Archives, ExtractsWhatTheZipCommandPacksWithOrWithoutAPassword) {
  ASSERT_TRUE(Shell("zip -qr plain.zip www && zip -qr -P secret locked.zip www"));
  // The old file is longer than the four bytes of "fish"; diff would show its tail if extraction
  // overwrote without truncating.
  File::Write("plain/www/鱼.txt", "an older and longer file");
  EXPECT_TRUE(GZipHelper::UnZip("plain.zip", "plain"));
  EXPECT_TRUE(GZipHelper::UnZip("locked.zip", "locked", "secret"));
  EXPECT_TRUE(Shell("diff -r www plain/www && diff -r www locked/www"));

  EXPECT_FALSE(GZipHelper::UnZip("locked.zip", "wrong", "guess"));
  EXPECT_FALSE(GZipHelper::UnZip("locked.zip", "locked"));
  // One error for each of the two refused calls, and none from the successful ones before them.
  EXPECT_EQ(log.errors.size(), 2u);
  EXPECT_TRUE(Shell("diff -r www locked/www"));
}

TEST_F(Archives, MissingAndDamagedArchivesFail) {
  EXPECT_FALSE(GZipHelper::UnZip("missing.zip", "out"));
  EXPECT_FALSE(fs::exists("out"));
  EXPECT_THAT(log.errors, testing::IsEmpty());

  // Level 0 stores the contents uncompressed, so "fish" can be found in the archive and one letter
  // changed, which leaves the structure whole and breaks only the checksum. Cutting the file in
  // half loses the directory at its end.
  ASSERT_TRUE(Shell("zip -qr0 stored.zip www"));
  std::string bytes = File::Read("stored.zip");
  File::Write("cut.zip", bytes.substr(0, bytes.size() / 2));
  bytes[bytes.find("fish")] = 'd';
  File::Write("altered.zip", bytes);
  EXPECT_FALSE(GZipHelper::UnZip("cut.zip", "out"));
  EXPECT_FALSE(GZipHelper::UnZip("altered.zip", "out"));
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("cut.zip"), testing::HasSubstr("CRC")));
}

TEST_F(Archives, NoEntryLeavesTheTargetFolder) {
  // A backslash counts as a folder separator, which is why the second name below climbs out just
  // as "../escaped" does.
  WriteArchiveWith("sub\\inside");
  EXPECT_TRUE(GZipHelper::UnZip("odd.zip", "out"));
  EXPECT_EQ(File::Read("out/sub/inside"), "fish");

  // The link leads from out back to the scratch folder. All four names would therefore end at the
  // same path, and one check for "escaped" covers them.
  fs::create_directory_symlink("..", "out/link");
  const std::string names[] = {"../escaped", "sub\\..\\..\\escaped", "link/escaped", fs::absolute("escaped")};
  for (const std::string& name : names) {
    WriteArchiveWith(name);
    EXPECT_FALSE(GZipHelper::UnZip("odd.zip", "out")) << name;
    EXPECT_FALSE(fs::exists("escaped")) << name;
  }
}

// The contents go and the folder stays; a folder that does not exist is an error, not an empty
// success.
TEST_F(Archives, EmptyingAFolderKeepsTheFolder) {
  IOUtil::DeleteTargetFolderTheAllFileAndFolder("www");
  EXPECT_TRUE(fs::is_empty("www"));
  EXPECT_THROW(IOUtil::DeleteTargetFolderTheAllFileAndFolder("missing"), fs::filesystem_error);
}

}  // namespace
}  // namespace Keltrin
