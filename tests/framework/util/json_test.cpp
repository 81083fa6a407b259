/*
 * Checks how records declared with JSON_RECORD turn into text and back, and then the code built on
 * that: deep copies, deployment settings, object logging and stored preferences. Haul combines
 * nested records, optionals, pointers, lists and maps, so one round trip covers them together.
 * Both PrefsUtil tests expect the key "k" to be absent when they start, so stored values must not
 * carry over from one test to the next.
 */
#include <gmock/gmock.h>

#include <cfloat>
#include <cmath>

#include "framework/core/deployment_settings.h"
#include "framework/util/big_integer.h"
#include "framework/util/log_util.h"
#include "framework/util/prefs_util.h"
#include "framework/util/runtime_util.h"
#include "tests/support/log_capture.h"
#include "tests/support/thrown.h"

namespace Keltrin {
namespace {

using SerializeUtil::ToJson;
using SerializeUtil::ToObject;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::MessageThrownBy;

// Written as its number; the unsigned 8-bit base makes -1 an out-of-range value on reading.
enum class Bait : uint8_t { Worm, Fly };

struct Empty {
  JSON_RECORD()
};

struct Fish {
  std::string name = "cod";
  float speed = 0.1f;
  JSON_RECORD(name, speed)
};

struct Envelope {
  int id = 7;
  JSON_RECORD(id)
};

// The base record's members come first in the text, so id leads. The key of default_ loses its
// underscore, which the member needs because default is a C++ keyword. Coins travel as a text,
// which keeps more digits than a 64-bit number could.
struct Haul : Envelope {
  bool default_ = false;
  Bait bait = Bait::Fly;
  BigInteger coins;
  Empty empty;
  std::optional<Fish> best;
  std::shared_ptr<Fish> shared;
  std::vector<Fish> fishes;
  OrderedMap<std::string, OrderedMap<int, double>> counts;
  JsonValue extra;
  JSON_RECORD_DERIVED(Envelope, default_, bait, coins, empty, best, shared, fishes, counts, extra)
};

TEST(JsonRecord, WritesCompactTextInMemberOrderAndReadsItBack) {
  EXPECT_EQ(ToJson(Haul{}),
            R"({"id":7,"default":false,"bait":1,"coins":"0","empty":{},"best":null,"shared":null,)"
            R"("fishes":[],"counts":{},"extra":null})");

  // The values sit at the edges: the lowest int, the largest float and the largest unsigned 64-bit
  // number. The float 0.3 must come back in its short form, while the double needs all of
  // 0.30000000000000004. Keys "z" before "a" and 9 before -1 show that maps keep insertion order
  // instead of sorting.
  const std::string full =
      R"({"id":-2147483648,"default":true,"bait":0,"coins":"123456789012345678901234567890","empty":{},)"
      R"("best":{"name":"鱼\"\\\n\u0001","speed":0.3},"shared":{"name":"","speed":3.4028235e+38},)"
      R"("fishes":[{"name":"eel","speed":1000000}],"counts":{"z":{"9":0.30000000000000004,"-1":2},"a":{}},)"
      R"("extra":["Fish",18446744073709551615,{"b":null,"a":-0.5}]})";
  EXPECT_EQ(ToJson(ToObject<Haul>(full)), full);
  EXPECT_EQ(ToObject(SerializeUtil::ToJsonIndented(ToObject(full))), ToObject(full));
}

TEST(JsonRecord, KeepsDefaultsSkipsStrangersAndAcceptsNull) {
  // The last of two equal keys wins, and 3.0 passes as a whole number. A missing member keeps its
  // default, but a null name becomes an empty text; a null list element becomes a default Fish.
  const auto haul = ToObject<Haul>(
      R"({"id":1,"id":3.0,"stranger":[1],"empty":null,"counts":null,"fishes":[{"speed":2},{"name":null},null]})");
  EXPECT_EQ(haul.id, 3);
  EXPECT_EQ(haul.bait, Bait::Fly);
  EXPECT_EQ(ToJson(haul.fishes),
            R"([{"name":"cod","speed":2},{"name":"","speed":0.1},{"name":"cod","speed":0.1}])");

  const JsonValue any = ToObject(R"({"data":{"basic":{"USD":600}}})");
  EXPECT_EQ(any["data"]["basic"]["USD"].ToString(), "600");
  // Indexing a missing key yields a value that can still be queried, so chained lookups need no
  // check at each step.
  EXPECT_FALSE(any["data"]["missing"].Has("USD"));
}

TEST(JsonRecord, ErrorsNameTheMemberAndTheProblem) {
  // Messages start with the path to the member, such as fishes[1].speed for the second element.
  // 1e39 is a valid double but exceeds the float range, so the member rejects it; 1e999 exceeds
  // even a double and already fails as malformed. The million brackets must hit a depth limit
  // instead of exhausting the stack.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"fishes":[{},{"speed":"fast"}]})", "fishes[1].speed: expected a number, found a text"},
      {R"({"id":2147483648})", "id: 2147483648 is out of range"},
      {R"({"id":18446744073709551615})", "out of range"},
      {R"({"id":1e30})", "out of range"},
      {R"({"id":1.5})", "id: expected a whole number"},
      {R"({"id":null})", "id: expected a number, found null"},
      {R"({"bait":-1})", "bait: -1 is out of range"},
      {R"({"best":{"speed":1e39}})", "best.speed: 1e+39 is out of range"},
      {R"({"empty":[]})", "empty: expected an object, found a list"},
      {R"({"coins":"12x"})", "coins: expected a whole number"},
      {R"({"counts":{"a":{"x":1}}})", "counts.a.x: expected a whole number as the key"},
      {R"({"id":1)", "malformed JSON"},
      {R"({} x)", "malformed JSON"},
      {R"({"extra":1e999})", "malformed JSON"},
      {"", "malformed JSON"},
      {std::string(1'000'000, '['), "nested deeper"}};
  for (const auto& [text, message] : cases) {
    // The init-capture is needed where structured bindings cannot be captured directly, as before
    // C++20.
    EXPECT_THAT(MessageThrownBy<JsonError>([&text = text] { ToObject<Haul>(text); }), HasSubstr(message));
  }
  EXPECT_THAT(MessageThrownBy([] {
                ToJson(Fish{"eel", NAN});
              }),
              HasSubstr("speed: a number that is not finite"));
}

TEST(JsonRecord, DeepCopySharesNothing) {
  Haul original;
  original.shared = std::make_shared<Fish>(Fish{"eel"});
  const Haul copy = RuntimeUtil::DeepCopy(original);
  // An ordinary copy would share this Fish through the shared_ptr and show the new name.
  original.shared->name = "changed";
  EXPECT_EQ(copy.shared->name, "eel");
}

TEST(DeploymentSettings, ShipWithTheAssetsAndNeedAUsableKey) {
  EXPECT_EQ(DeploymentSettings::Get().PackageName, "com.brineluck.fishing");
  // AES keys have 16, 24 or 32 bytes; "short" has five.
  EXPECT_THAT(MessageThrownBy([] { DeploymentSettings::Parse(R"({"AESKey":"short"})"); }),
              HasSubstr("deployment.json: AESKey"));
}

TEST(LogUtil, TheSwitchSilencesOnlyInformationAndSparesItsWork) {
  Testing::LogCapture log;
  // This serializer throws, so the test fails if LogObject does any work while logging is off. The
  // format with {5} and no arguments does the same for LogFormat.
  LogUtil::EnableLog(false, [](const JsonValue&) -> std::string { throw std::logic_error("serialized"); });
  LogUtil::Log("hidden");
  LogUtil::LogFormat("{5} is never looked at");
  LogUtil::LogObject("hidden", Fish{});
  LogUtil::LogWarning("warning");
  LogUtil::LogError(std::out_of_range("too far"));

  LogUtil::EnableLog(true, SerializeUtil::ToJson);
  LogUtil::LogObject("[Test]", Envelope{});
  EXPECT_THAT(log.lines, ElementsAre("warning", "out_of_range: too far", "[Test]\n{\"id\":7}"));
}

TEST(PrefsUtil, BooleansAreStoredAsOneAndTwo) {
  Testing::LogCapture log;
  EXPECT_TRUE(PrefsUtil::ReadBool("k", true));
  PrefsUtil::WriteBool("k", false);
  EXPECT_EQ(PrefsUtil::ReadInt("k", 0), 2);
  EXPECT_THAT(log.lines, ElementsAre("[PrefsUtil WriteBool]Key: k\nFalse", "[PrefsUtil ReadInt]Key: k\n2"));

  for (const int stored : {0, 1, 2, 5}) {
    PrefsUtil::WriteInt("k", stored);
    // The default of true applies only to an absent key: a stored 0 or 5 reads as false.
    EXPECT_EQ(PrefsUtil::ReadBool("k", true), stored == 1);
  }
}

TEST(PrefsUtil, ObjectsAreStoredAsJson) {
  Testing::LogCapture log;
  EXPECT_FALSE(PrefsUtil::ReadObject<Fish>("k"));
  EXPECT_EQ(log.lines.back(), "[PrefsUtil ReadObject]Key: k, Not Has Key");
  PrefsUtil::WriteString("k", "");
  EXPECT_FALSE(PrefsUtil::ReadObject<Fish>("k"));
  EXPECT_EQ(log.lines.back(), "[PrefsUtil ReadObject]Key: k, Data Is Null");

  PrefsUtil::WriteObject("k", Fish{"eel", 2});
  // The failed write must leave the earlier eel in place, so the object has to be serialized
  // before the key is touched.
  EXPECT_THROW(PrefsUtil::WriteObject("k", Fish{"bad", INFINITY}), JsonError);
  EXPECT_EQ(PrefsUtil::ReadString("k"), R"({"name":"eel","speed":2})");
  EXPECT_EQ(PrefsUtil::ReadObject<Fish>("k").value().name, "eel");
  EXPECT_THROW(PrefsUtil::ReadObject<std::vector<int>>("k"), JsonError);
}

}  // namespace
}  // namespace Keltrin
