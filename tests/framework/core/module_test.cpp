/*
 * Checks the order of module hooks, the life of subscriptions, the stored records of models and
 * the lighting of badges. The small modules here write each hook they get into one shared
 * recorder, and the tests compare its text after each call on the manager. Subscriptions are
 * judged by a counter instead: a dispatched message raises it once for each listener still
 * connected.
 */
#include "framework/core/app.h"
#include "framework/core/module_mgr.h"
#include "framework/core/red_dot_dispatcher.h"
#include "framework/net/json_proto.h"
#include "framework/net/ws_net_dispatcher.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"
#include "tests/support/recorder.h"

using namespace Keltrin;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr MsgId kPing = 1;
// Global because the manager creates modules itself in Add, with no way here to hand them a
// recorder.
Recorder g_calls;

struct InfoModel : BaseModel {
  // The default tag lets Add create the model without arguments. Other tags tell several models of
  // this type apart in the notes.
  explicit InfoModel(std::string tag = "m") : tag(std::move(tag)) {}
  void AddListener() override {
    g_calls.Note(tag + ".add");
    Listen(modelDispatcher, kPing, {&g_calls, &Recorder::Count});
  }
  void OnInit() override { g_calls.Note(tag + ".init"); }
  // A model tagged "broken" throws from this hook, which the test of a failing walk relies on.
  void OnReadData() override { tag == "broken" ? g_calls.Fail() : g_calls.Note(tag + ".read"); }
  // Only notes the call and undoes no subscription itself, so the counter shows whether what
  // Listen connected is ended elsewhere.
  void RemoveListener() override { g_calls.Note(tag + ".remove"); }
  void OnDispose() override { g_calls.Note(tag + ".dispose"); }

  std::string tag;
};

struct InfoCtrl : BaseCtrl {
  using BaseCtrl::BaseCtrl;
  void AddListener() override {
    g_calls.Note("add");
    Listen(ctrlDispatcher, kPing, {&g_calls, &Recorder::Count});
  }
  void AddServerListener() override { g_calls.Note("addServer"); }
  void OnInit() override { g_calls.Note("init"); }
  void RemoveListener() override { g_calls.Note("remove"); }
  void RemoveServerListener() override { g_calls.Note("removeServer"); }
  void OnDispose() override {
    g_calls.Note("dispose");
    // Sends the message from inside the hook: if the controller were still subscribed at this
    // point, the counter would rise past 2.
    ctrlDispatcher->Dispatch(kPing);
  }
};

struct InfoUICtrl : BaseUICtrl {
  void OpenUI(const Payload&) override {}
  void CloseUI(const Payload&) override {}
  void OnDispose() override { g_calls.Note("ui.dispose"); }
};

struct ModuleTest : testing::Test {
  // What the previous test's modules noted, up to their disposal with its world, is not this test's.
  ModuleTest() {
    g_calls.Take();
    g_calls.count = 0;
  }

  ModuleMgr& modules = ModuleMgr::Instance();
  LogCapture log;
};

TEST_F(ModuleTest, HooksRunInTheirOrderAndSubscriptionsEndBeforeOnDispose) {
  modules.Add<InfoUICtrl>();
  modules.Add<InfoModel>();
  modules.Add<InfoCtrl>();
  EXPECT_EQ(g_calls.Take(), "m.add m.init add addServer init");

  modules.ResetModel("InfoModel");
  EXPECT_EQ(g_calls.Take(), "m.remove m.dispose m.add m.init");
  ModelDispatcher::Instance().Dispatch(kPing);
  CtrlDispatcher::Instance().Dispatch(kPing);
  // One count for the model and one for the controller: the reset model is subscribed once, not
  // twice.
  EXPECT_EQ(g_calls.count, 2);

  modules.DisposeAllModule();
  // Disposal goes by kind, not by order of adding: models, then controllers, then UI controllers,
  // although the UI controller was added first.
  EXPECT_EQ(g_calls.Take(), "m.remove m.dispose remove removeServer dispose ui.dispose");
  ModelDispatcher::Instance().Dispatch(kPing);
  EXPECT_EQ(g_calls.count, 2);
}

TEST_F(ModuleTest, ASwitchedOffControllerRunsNoHook) {
  modules.AddCtrl("InfoCtrl", Make<InfoCtrl>(false));
  modules.DisposeAllCtrl();
  EXPECT_EQ(g_calls.Take(), "");
}

TEST_F(ModuleTest, LookupsMissWithAnErrorLine) {
  const Handle<InfoCtrl> ctrl = modules.Add<InfoCtrl>();
  modules.Add<InfoUICtrl>();
  EXPECT_EQ(modules.GetCtrl<InfoCtrl>()->ctrlName, "InfoCtrl");
  EXPECT_EQ(modules.GetCtrl("InfoCtrl").Get(), ctrl.Get());
  // UI controllers are kept apart from plain ones, so a lookup by name among controllers misses
  // this one, logs an error and returns an empty handle.
  EXPECT_FALSE(modules.GetCtrl("InfoUICtrl"));
  modules.ResetModel("InfoModel");
  EXPECT_THAT(log.errors, ElementsAre("[ModuleManager]No Have This Ctrl InfoUICtrl",
                                      "[ModuleManager]No Have This Model InfoModel"));
}

TEST_F(ModuleTest, AReplacementKeepsItsPlaceAndAFailingHookEndsTheWalk) {
  modules.AddModel("First", Make<InfoModel>("old"));
  modules.AddModel("Second", Make<InfoModel>("broken"));
  modules.AddModel("Third", Make<InfoModel>("third"));
  // Adding under a name in use replaces the model but keeps its position, so "new" is read before
  // "Second".
  modules.AddModel("First", Make<InfoModel>("new"));
  g_calls.Take();

  // The exception is logged with module and hook, then passed on to the caller. "Third" is not
  // read any more.
  EXPECT_THROW(modules.ModuleReadData(), std::runtime_error);
  EXPECT_EQ(g_calls.Take(), "new.read");
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Second.ReadData")));
}

TEST_F(ModuleTest, AModelsRecordBelongsToTheUserOfItsFirstUse) {
  const Handle<InfoModel> model = modules.Add<InfoModel>();
  // Without a user there is no key to store under, so even the question whether a record exists
  // throws.
  EXPECT_THROW(model->HasLocalStorage(), std::logic_error);

  App::UserInfo = UserInfo{"123"};
  model->WriteLocalStorage(std::vector{4, 5});
  // The key was settled by the first write, so after this change the model still reads and deletes
  // the record of user 123.
  App::UserInfo = UserInfo{"456"};
  EXPECT_EQ(PrefsUtil::ReadString("M_InfoModel_123"), "[4,5]");
  EXPECT_EQ(model->ReadLocalStorage<std::vector<int>>(), std::vector({4, 5}));
  model->DeleteLocalStorage();
  EXPECT_FALSE(model->HasLocalStorage());

  model->SetCustomLocalStorageKey("x");
  EXPECT_EQ(model->GetLocalStorageKey(), "InfoModel_x");
}

struct S2C_ping : BaseS2CJsonProto {
  static constexpr char kType[] = "S2C_ping";
  S2C_ping() : BaseS2CJsonProto(kType) {}
};

TEST_F(ModuleTest, ServerSubscriptionsAreOrderedAndUndone) {
  const auto receive = [] {
    // A frame is run after the dispatch and before the notes are read, so the delivery may wait
    // for that frame.
    WSNetDispatcher::Instance().Dispatch(std::make_shared<S2C_ping>());
    RunFrames();
  };
  Subscriber subscriber;
  subscriber.ListenToServer<S2C_ping>({&g_calls, &Recorder::B});
  // Subscribed second but heard first, hence "A B". The second receive adds nothing, since
  // StopListening ended both subscriptions.
  subscriber.ListenToServerFirst<S2C_ping>({&g_calls, &Recorder::A});
  receive();
  subscriber.StopListening();
  receive();
  EXPECT_EQ(g_calls.Take(), "A B");
}

// The tests read and write the store directly under this key, so it must match the one the
// dispatcher uses.
constexpr std::string_view kRedDotKey = "RedDotDispatcher_beforeRedDotRecords";

TEST(RedDotTest, ABadgeStaysLitWhileOneBelowItIs) {
  RedDotDispatcher& dots = RedDotDispatcher::Instance();
  const auto root = dots.GetRedDot(1), a = dots.GetRedDot(2), b = dots.GetRedDot(3);
  a->SetParentRoot(root);
  b->SetParentRoot(root);
  // The root is already above this badge, so the call would close a circle and is refused.
  EXPECT_THROW(root->SetParentRoot(a), std::invalid_argument);
  for (const MsgId id : {1, 2, 3}) {
    dots.AddListener(
        id, [](RedDotData& dot) { g_calls.Note(fmt::format("{}{}", dot.isRed ? '+' : '-', dot.msgId)); });
  }

  a->Update(true);
  // Repeating a state notifies no one. The root is noted once for the same reason: it is already
  // lit when the third badge follows.
  a->Update(true);
  b->Update(true);
  EXPECT_EQ(g_calls.Take(), "+2 +1 +3");
  // The stored list is not an image of the lit badges at every moment: 3 is lit here but not
  // listed.
  EXPECT_EQ(PrefsUtil::ReadString(kRedDotKey), "[1,2]");

  // Has no effect while a badge below is lit. The root goes out only after the last of them, so
  // "-1" comes at the end.
  root->Update(false);
  a->Update(false);
  b->Update(false);
  EXPECT_EQ(g_calls.Take(), "-2 -3 -1");
  EXPECT_EQ(PrefsUtil::ReadString(kRedDotKey), "[]");
}

TEST(RedDotTest, ReadsTheStoredSetAndCountsAGarbledOneAsEmpty) {
  // One bad entry voids the whole list: "[7,-1]" leaves 7 unlit too.
  for (const auto& [stored, isLit] :
       {std::pair{"[7]", true}, {"", false}, {"[7,", false}, {"[7,-1]", false}}) {
    PrefsUtil::WriteString(kRedDotKey, stored);
    EXPECT_EQ(RedDotDispatcher::Instance().GetRedDot(7)->isRed, isLit) << stored;
    // Without this the next pass would meet the dispatcher that has already read the previous
    // text.
    RedDotDispatcher::Instance().Dispose();
  }
}

}  // namespace
