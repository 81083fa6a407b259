/*
 * Configuration tables are read from a sealed document, either downloaded or packaged, into the
 * models registered for them, and the outcome is announced by a message. Hooks and listeners
 * append to one list of events, so a test can check both what ran and in which order. The parsed
 * document outlives a Dispose and is dropped by a quit, so the order of readings within one test
 * matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/deployment_settings.h"
#include "framework/core/dispatchers.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/resources/base_vo_model.h"
#include "framework/util/path_util.h"
#include "framework/util/sealed_text.h"
#include "platform/device/file.h"
#include "tests/support/log_capture.h"

namespace Keltrin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

// The list is global because model hooks and captureless listeners write to it; the fixture clears
// it for each test.
std::vector<std::string> events;

struct BoatVO : BaseVO {
  static constexpr std::string_view VOName = "Boat";
  std::string name;
  JSON_RECORD_DERIVED(BaseVO, name)
};

// This model turns on the key index and records its two hooks. The count noted by the first hook
// shows that the records are already in place when it runs.
class BoatVOModel : public BaseVOModel<BoatVOModel, BoatVO> {
  std::string_view DescName() const override { return "Boats"; }
  bool HasKeyIndex() const override { return true; }
  void InitVOStatic() override { events.push_back("static " + std::to_string(GetCount())); }
  void CustomFormatData() override { events.push_back("format"); }
};

/// A table that the game ships, reduced to the columns that every table has.
struct FishVO : BaseVO {
  static constexpr std::string_view VOName = "Fish";
};

// The hook for the key index is left at its default, so records of this table can't be found by
// key.
class FishVOModel : public BaseVOModel<FishVOModel, FishVO> {
  std::string_view DescName() const override { return "Fish"; }
};

class ConfigTest : public testing::Test {
 protected:
  ConfigTest() {
    events.clear();
    const auto& settings = DeploymentSettings::Get();
    // The key and vector have to be set before any document is read or sealed, since both
    // directions depend on them.
    EncryptConst::AES_Key = settings.AESKey;
    EncryptConst::AES_IVector = settings.AESIVector;
    AppConst::ConfigInternalVersion = settings.ConfigInternalVersion;
    AppDispatcher::Instance().AddListener(AppMsg::System_ConfigInitComplete,
                                          [] { events.push_back("complete"); });
    AppDispatcher::Instance().AddListener(AppMsg::System_ConfigInitError, [] { events.push_back("error"); });
  }

  // The server version names the file to read, so setting it to 2 makes the next reading look for
  // 2.bytes.
  static void Download(const std::string& content) {
    AppConst::ConfigServerVersion = "2";
    File::Write(PathConst::ConfigDir() + "2.bytes", content);
  }

  static void ReadBoatsAndFish() {
    // Boats are registered before fish so that a failure at the boats can show that the tables
    // after it are left unread.
    ConfigMgr::Instance().AddConfigVOModel(BoatVO::VOName, BoatVOModel::Instance());
    ConfigMgr::Instance().AddConfigVOModel(FishVO::VOName, FishVOModel::Instance());
    ConfigMgr::Instance().ParseAllConfig();
  }

  void ExpectFailureAtBoats() {
    events.clear();
    log.errors.clear();
    // The state is reset first, so the parse error seen below must come from this reading.
    WSNetMgr::Instance().state = WSNetState::None;
    EXPECT_ANY_THROW(ReadBoatsAndFish());
    EXPECT_THAT(events, ElementsAre("error"));
    EXPECT_EQ(WSNetMgr::Instance().state, WSNetState::ConfigParseError);
    EXPECT_THAT(log.errors, Contains(StartsWith("[JsonConfigParser]Boat Error: ")));
    EXPECT_EQ(FishVOModel::Instance().GetCount(), 0);
    // Disposing after the failure gives the next call a fresh start, so the helper can be used
    // repeatedly in one test.
    ConfigMgr::Instance().Dispose();
  }

  Testing::LogCapture log;
};

TEST_F(ConfigTest, ThePackagedDocumentHoldsTheCookedTablesAndServesWhenTheDownloadIsMissing) {
  // No file bears this version, so the reading falls back to the packaged document.
  AppConst::ConfigServerVersion = "never downloaded";
  ConfigMgr::Instance().AddConfigVOModel(FishVO::VOName, FishVOModel::Instance());
  ConfigMgr::Instance().ParseAllConfig();

  const JsonValue readable = JsonValue::Parse(Assets::Require<TextAsset>("Tables/Fish")->text);
  EXPECT_EQ(FishVOModel::Instance().GetCount(), std::ssize(readable.Items()));
  // The unsealed table is the yardstick: the same number of records and the same last id mean that
  // the packaged copy agrees with it at both points.
  EXPECT_EQ(FishVOModel::Instance().GetLastVOId(), readable.Items().back()["id"].AsInteger());
  EXPECT_THAT(events, ElementsAre("complete"));
}

TEST_F(ConfigTest, ADownloadedCopyIsIndexedAndSurvivesARestartWithoutItsFile) {
  Download(SealedText::Seal(R"({"Fish": [{"id": 1, "key": "cod"}], "Boat": [
      {"id": 5, "key": "dinghy", "index": 99, "name": "Jolle för två"}, {"id": 7, "key": "sloop"},
      {"id": 8, "key": ""}, {"id": 5, "name": "Raft"}]})"));
  ReadBoatsAndFish();
  // All four records count, including the one that repeats id 5, and the static hook runs before
  // the formatting one.
  EXPECT_THAT(events, ElementsAre("static 4", "format", "complete"));

  const BoatVOModel& boats = BoatVOModel::Instance();
  const VORef<BoatVO> dinghy = boats.GetVO("dinghy");
  // The index is the record's position in the table and replaces the 99 given in the document.
  EXPECT_EQ(dinghy->index, 0);
  // For a repeated id the later record wins, while the key still leads to the earlier one.
  EXPECT_EQ(boats.GetVO(5)->name, "Raft");
  EXPECT_EQ(boats.GetLastVOIndex(), 3);
  EXPECT_FALSE(boats.GetVOByIndex(-1) || boats.GetVOByIndex(4));
  // An empty key is a key; a record without one stays out of the key index.
  EXPECT_EQ(boats.GetVO("")->id, 8);
  EXPECT_THROW(static_cast<void>(boats.GetVO(6)->name), std::out_of_range);
  EXPECT_FALSE(FishVOModel::Instance().HasKey("cod"));

  ConfigMgr::Instance().Dispose();
  EXPECT_EQ(BoatVOModel::Instance().GetCount(), 0);
  // A reference obtained earlier keeps its record alive after the model has been emptied.
  EXPECT_EQ(dinghy->name, "Jolle för två");
  Download("spoilt");
  ReadBoatsAndFish();
  // The file is now unreadable, yet four boats return, because the document parsed before is used
  // again.
  EXPECT_EQ(BoatVOModel::Instance().GetCount(), 4);
}

TEST_F(ConfigTest, WhatCannotBeReadStopsTheReadingAndIsReported) {
  // This case comes before any download, so neither source can supply a document.
  AppConst::ConfigInternalVersion = "not packaged";
  ExpectFailureAtBoats();
  // The last one parses, and so stays until the quit.
  for (const std::string& content : {std::string("not Base64!"), SealedText::Seal("{\"Boat\": ["),
                                     SealedText::Seal("[]"), SealedText::Seal(R"({"Fish": [{"id": 1}]})")}) {
    SCOPED_TRACE(content);
    Download(content);
    ExpectFailureAtBoats();
  }
}

TEST_F(ConfigTest, TheDocumentStaysParsedUntilTheQuit) {
  const auto readFish = [](const std::string& document) {
    Download(SealedText::Seal(document));
    ConfigMgr::Instance().AddConfigVOModel(FishVO::VOName, FishVOModel::Instance());
    ConfigMgr::Instance().ParseAllConfig();
    return FishVOModel::Instance().GetCount();
  };
  EXPECT_EQ(readFish(R"({"Fish": [{"id": 1}]})"), 1);
  ConfigMgr::Instance().Dispose();
  // Two fish are on disk, but the document parsed first still answers with one.
  EXPECT_EQ(readFish(R"({"Fish": [{"id": 1}, {"id": 2}]})"), 1);

  FrameLoop::Shutdown();
  FrameLoop::Reset();
  // The quit dropped the parsed document, so the file is read again and gives two.
  EXPECT_EQ(readFish(R"({"Fish": [{"id": 1}, {"id": 2}]})"), 2);
}

TEST_F(ConfigTest, AnEmptyRegistryCompletesAtOnce) {
  ConfigMgr::Instance().ParseAllConfig();
  EXPECT_THAT(events, ElementsAre("complete"));
}

}  // namespace
}  // namespace Keltrin
