#include "framework/net/ws_net_dispatcher.h"

#include <gmock/gmock.h>

#include "tests/framework/net/test_messages.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace Keltrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::S2C_note;

WSNetDispatcher& Bus() { return WSNetDispatcher::Instance(); }

void Queue(int number) { Bus().Dispatch(std::make_shared<S2C_note>(Testing::Note{number})); }

struct Listener : Trackable {
  void Count(const S2C_note& note) { trace += std::to_string(note.data->number); }
  void First() { trace += "first "; }
  void Once(const BaseS2CJsonProto& message) { trace += " once:" + message.type; }
  void Fail() { throw std::runtime_error("broken listener"); }
  void Leave() {
    Bus().RemoveListener<S2C_note>({this, &Listener::Leave});
    Bus().RemoveListener<S2C_note>({this, &Listener::Count});
  }

  std::string NextFrame() {
    Testing::RunFrames();
    return std::exchange(trace, "");
  }

  std::string trace;
};

TEST(WSNetDispatcher, SpreadsABurstOverFramesInArrivalOrder) {
  Listener listener;
  Bus().AddListener<S2C_note>({&listener, &Listener::Count});
  for (int i = 0; i < 25; ++i) Queue(i % 7);
  EXPECT_EQ(listener.trace, "");
  EXPECT_EQ(listener.NextFrame(), "0123456012");
  EXPECT_EQ(listener.NextFrame(), "3456012345");
  EXPECT_EQ(listener.NextFrame(), "60123");

  Queue(1);
  Bus().ClearProtoMsg();
  EXPECT_EQ(listener.NextFrame(), "");
}

TEST(WSNetDispatcher, CallsTheGroupsInOrderPastAFailingListener) {
  const Testing::LogCapture log;
  Listener listener;
  Bus().AddOnceListener<BaseS2CJsonProto>({&listener, &Listener::Once}, "S2C_note");
  Bus().AddListener<S2C_note>({&listener, &Listener::Fail});
  Bus().AddPriorityListener<S2C_note>({&listener, &Listener::First});
  Queue(1);
  Queue(2);
  EXPECT_EQ(listener.NextFrame(), "first  once:S2C_notefirst ");
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("broken listener"), HasSubstr("broken listener")));
}

TEST(WSNetDispatcher, RemovesOneRegistrationFromTheNextMessageOn) {
  Listener listener;
  auto gone = std::make_unique<Listener>();
  Bus().AddListener<S2C_note>({gone.get(), &Listener::Count});
  Bus().AddListener<S2C_note>({&listener, &Listener::Leave});
  Bus().AddListener<S2C_note>({&listener, &Listener::Count});
  Bus().AddListener<S2C_note>({&listener, &Listener::Count});
  gone.reset();
  for (const int number : {1, 2, 3}) Queue(number);
  EXPECT_EQ(listener.NextFrame(), "1123");
}

TEST(WSNetDispatcher, LogsAndDeliversAnErrorEvenOfAQuietType) {
  Listener listener;
  const auto quiet = std::make_shared<std::set<std::string>>();
  Bus().Init(10, quiet);
  quiet->insert("S2C_note");
  Bus().AddListener<S2C_note>({&listener, &Listener::Count});

  const Testing::LogCapture log;
  Queue(1);
  EXPECT_EQ(listener.NextFrame(), "1");
  EXPECT_THAT(log.lines, IsEmpty());

  const auto refusal = std::make_shared<S2C_note>(Testing::Note{2});
  refusal->err = "NO";
  refusal->SetJson("{raw}");
  Bus().Dispatch(refusal);
  EXPECT_EQ(listener.NextFrame(), "2");
  EXPECT_THAT(log.errors, ElementsAre("[WSNetDispatcher]DispatchResponse: S2C_note Error: NO\n{raw}"));
}

}  // namespace
}  // namespace Keltrin
