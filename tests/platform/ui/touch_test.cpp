/*
 * Sends queued pointer, key and text input through whole frames and checks which elements respond:
 * hit testing under transforms and covers, click bubbling, windows, tabs, button sounds and text
 * entry. Most tests show a screen, register listeners with Listen and then tap. Listen and Get
 * search the screen shown last, so listeners must be added before another screen is opened on top.
 */
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/device/display.h"
#include "platform/ui/tweens.h"
#include "platform/ui/window.h"
#include "tests/platform/ui/ui_fixture.h"

namespace Gui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TouchTest = UiTest;

TEST_F(TouchTest, ATapReachesAButtonThroughScaleAndRotationAndBubbles) {
  // The display is 1.5 times the design width of 720, so design points are multiplied by 1.5 to
  // give touch points.
  Display::Reset(1080, 2400);
  Show(
      "<box name='card' at='100,200' size='400,400' scale='0.5' rotation='90'>"
      "  <button name='ok' src='key'/>"
      "</box>");
  Listen({"card", "ok"});

  // The card turns about its centre (300, 400), so a point (x, y) in it lands at (400 - y / 2, 300
  // + x / 2). This tap is at (100, 50) inside the card, on the button.
  TapAt(Vec2(375, 350) * 1.5f);
  EXPECT_THAT(clicks, ElementsAre("ok", "card"));
  TapAt(Vec2(150, 250) * 1.5f);  // Where the button would be untransformed.
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(TouchTest, AReleaseElsewhereIsNoClick) {
  Show("<button name='a' src='key'/><button name='b' src='key' at='300,0'/>");
  Listen({"a", "b"});
  // Pressed on the first button and released on the second: neither may click.
  Drag({100, 50}, {400, 50}, 3);
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(TouchTest, WhatCoversAButtonDecidesWhoGetsTheTouch) {
  // The first markup follows the button in its own screen and so lies over it; the second goes
  // into a screen opened above. The same plain image lets the touch through in the first place and
  // stops it in the second.
  const struct {
    const char* sameScreen;
    const char* screenAbove;
    bool reaches;
  } cases[] = {
      {"<image src='red' size='300,300'/>", "", true},
      {"<image src='red' size='300,300' touch='block'/>", "", false},
      {"<button src='key' enabled='false'/>", "", false},
      {"<button src='key' visible='false'/>", "", true},
      {"", "<image src='red' size='300,300'/>", false},
      {"", "<box touch='off'><button src='key'/></box>", true},
      {"", "<box size='50,50' clip='true'><button src='key'/></box>", true},
      {"", "<graph size='300,300'/>", true},
      {"", "<group name='g' visible='false'/><button src='key' group='g'/>", true},
  };
  for (const auto& [sameScreen, screenAbove, reaches] : cases) {
    SCOPED_TRACE(std::string(sameScreen) + screenAbove);
    clicks.clear();
    Show(std::string("<button name='ok' src='key'/>") + sameScreen);
    Listen({"ok"});
    // Runs for empty markup too, so those cases also show that an empty screen on top lets touches
    // pass.
    Show(screenAbove);
    TapAt({100, 60});
    EXPECT_EQ(clicks.size(), reaches ? 1u : 0u);
    // Screens left open would cover the button of the next case.
    Stage::Reset();
  }
}

TEST_F(TouchTest, AMaskTakesWhatThePanelAndItsButtonsLeave) {
  Show("<image src='red' at='0,500' size='720,200'/><button name='ok' src='key' at='0,520'/>");
  const Handle<Graph> mask = Create<Graph>();
  mask->name = "mask";
  mask->SetPivot({0.5f, 0.5f}, true);
  mask->DrawRect({5000, 5000}, 0, Color::Black(), Color::Black());
  // Index 0 puts the mask beneath the panel and the button.
  screen->AddChildAt(mask, 0);
  Listen({"mask", "ok"});

  // On the panel, beside the button: the mask below must not be clicked.
  TapAt({600, 600});
  Tap("ok");
  TapAt({700, 1200});
  EXPECT_THAT(clicks, ElementsAre("ok", "mask"));
}

TEST_F(TouchTest, OnlyATouchOnNothingIsLeftForTheWorld) {
  Show("<image src='red' size='100,100'/>");
  TapAt({50, 50});
  EXPECT_TRUE(Stage::IsTouchOnUI());
  // Inside the screen's 720 by 1280 but on no element, so the bare screen does not count as UI.
  TapAt({500, 500});
  EXPECT_FALSE(Stage::IsTouchOnUI());
}

TEST_F(TouchTest, WindowsStackByTheirSortingOrder) {
  // The highest order is shown first, so stacking by time of showing would put 1 on top and fail.
  for (const int order : {2, 0, 1}) {
    const Handle<Window> window = Create<Window>();
    window->SetSortingOrder(order);
    window->Show();
    window->AddChild(Show("<button name='in" + std::to_string(order) + "' src='key'/>"));
  }
  EXPECT_EQ(Stage::HitTest({5, 5})->Parent()->name, "in2");
}

TEST_F(TouchTest, AScreenDisposedInsideItsOwnClickLeavesNothingBehind) {
  // One screen is opened and closed before counting, so that objects which outlive the first
  // screen are already in the count.
  Show("")->Dispose();
  Testing::RunFrames();
  const std::size_t before = Trackable::LiveCount();
  Show(
      "<list name='list' item='row' size='300,250'/>"
      "<transition name='spin' auto='true' repeat='forever'><tween duration='9' alpha='1 > "
      "0.5'/></transition>");
  Get<List>("list")->SetItemCount(5);
  // Leaves one row made but no longer in use, which must be freed with the list as well.
  Get<List>("list")->SetItemCount(4);
  // Would complete after one second, within the two seconds run below.
  TweenFade(Get("list"), 0.5f, 1).OnComplete([] { ADD_FAILURE() << "the tween outlived its element"; });
  const Handle<Element> button = Get("list/0/btn");
  button->onClick.Set([root = screen] { root->Dispose(); });
  // The click would bubble from the button to the list, but the screen is gone by then.
  Listen({"list"});

  Tap("list/0/btn");
  Testing::RunSeconds(2);
  EXPECT_FALSE(button);
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_EQ(Trackable::LiveCount(), before);
}

TEST_F(TouchTest, TogglesAndTabsChangeBeforeTheirListenersRun) {
  Show(
      "<controller name='tabs' pages='a,b'/>"
      "<button name='a' src='key' tab='tabs:a'/><button name='b' src='key' at='200,0' tab='tabs:1'/>"
      "<button name='mute' src='key' at='400,0' toggle='true'/>");
  std::vector<bool> seen;
  // Reads the state during the click, so a button that changed after its listeners ran would
  // record the old value.
  const auto note = [&](Element& sender) { seen.push_back(dynamic_cast<Button&>(sender).IsSelected()); };
  Get("b")->onClick.Set(note);
  Get("mute")->onClick.Set(note);
  int changes = 0;
  screen->GetController("tabs")->onChanged.Set([&] { ++changes; });

  for (const char* name : {"b", "b", "mute", "mute"}) Tap(name);
  // A second tap on the chosen tab leaves it selected and does not count as a change, while the
  // toggle goes on and then off.
  EXPECT_THAT(seen, ElementsAre(true, true, true, false));
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(Get<Button>("a")->IsSelected());
}

TEST_F(TouchTest, AButtonSoundsUnlessSilentDisabledOrMuted) {
  const std::vector<std::string> sounds = Assets::List("Audio", ".wav");
  ASSERT_FALSE(sounds.empty());
  Stage::Settings().buttonSound = Assets::Require<AudioClip>("Audio/" + sounds.front());
  Show(
      "<button name='loud' src='key'/><button name='silent' src='key' at='200,0' silent='true'/>"
      "<button name='off' src='key' at='400,0' enabled='false'/>");
  // Only the first of these taps may sound, and the one at volume 0 adds nothing to the history.
  for (const char* name : {"loud", "silent", "off"}) Tap(name);
  Stage::Settings().soundVolume = 0;
  Tap("loud");
  EXPECT_EQ(Audio::History().size(), 1u);
}

TEST_F(TouchTest, TypingGoesToTheFocusedInputByWholeCharacters) {
  Show("<input name='code' size='400,80' max-length='4' prompt='Code'/>");
  const Handle<TextInput> input = Get<TextInput>("code");
  // Queued ahead of the tap, so it arrives while no input has the focus.
  Input::QueueText("lost");
  Tap("code");
  EXPECT_TRUE(Input::IsTextEntryOn());

  // The line break is dropped, leaving three characters. Left and Backspace remove the two-byte é
  // as one, and of "xyz" only two characters fit into the limit of 4.
  Input::QueueText("aé\n鱼");
  Input::QueueKey(Key::Left);
  Input::QueueKey(Key::Backspace);
  Input::QueueText("xyz");
  Testing::RunFrames();
  EXPECT_EQ(input->Text(), "axy鱼");

  // Closing the screen of the focused input must also end text entry.
  screen->Dispose();
  Testing::RunFrames();
  EXPECT_FALSE(Input::IsTextEntryOn());
}

}  // namespace
}  // namespace Gui
