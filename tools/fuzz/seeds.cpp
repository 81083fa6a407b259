// fuzz_seeds REQUESTS FOLDER: writes each fuzzer's first inputs to FOLDER/<fuzzer>/. The client's are what
// the server really answers to the requests, so they follow the protocol as it changes.

#include <iostream>
#include <sstream>

#include "framework/net/json_encrypt_util.h"
#include "framework/util/sealed_text.h"
#include "framework/util/zlib_helper.h"
#include "platform/codec/zip_archive.h"
#include "platform/device/file.h"
#include "tools/fuzz/conversation.h"
#include "tools/fuzz/keys.h"
#include "tools/fuzz/screens.h"

using namespace Keltrin;
using namespace Platform;
namespace fs = std::filesystem;

namespace {

void WriteEach(const fs::path& folder, const std::vector<std::string>& inputs) {
  fs::create_directories(folder);
  for (std::size_t i = 0; i < inputs.size(); ++i) File::Write(folder / fmt::format("seed-{}", i), inputs[i]);
}

void WriteArchives(const fs::path& folder, std::string_view content) {
  fs::create_directories(folder);
  for (const auto& [file, entry] :
       {std::pair{"seed-sound", "top/a.txt"}, {"seed-escaping", "top/../../a.txt"}}) {
    ZipWriter archive(folder / file, 5, 0);
    archive.AddFolder("top/");
    archive.AddBytes(entry, content);
    archive.Finish();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Usage: fuzz_seeds REQUESTS FOLDER\n";
    return 1;
  }
  const std::string text = File::Read(argv[1]);
  const fs::path folder = argv[2];
  std::vector<std::string> requests;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) requests.push_back(line);

  Fuzz::UseThrowawayKey();
  const std::string& sample = requests.at(0);
  WriteEach(folder / "server", requests);
  // The replies, before the main screen and then before each other one.
  std::vector<std::string> frames = Fuzz::Converse(text).replies;
  std::string replies;
  for (const std::string& frame : frames) replies += frame + '\n';
  for (const Fuzz::Screen& screen : Fuzz::kScreens)
    frames.push_back(fmt::format("@{}\n{}", screen.name, replies));
  WriteEach(folder / "client", frames);
  WriteEach(folder / "sealed_text", {SealedText::Seal(sample), JsonEncryptUtil::Encrypt(9, sample),
                                     ZlibHelper::CompressString(sample), ZlibHelper::CompressBytes(sample)});
  WriteArchives(folder / "archive", sample);
}
