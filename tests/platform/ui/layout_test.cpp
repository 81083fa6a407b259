/*
 * Builds small screens from markup and checks the resulting elements, their places and the pixels
 * drawn. A test hands its markup to Show, fetches elements by name or path, changes them or
 * switches a controller's page, and then reads properties or captures the picture. Positions are
 * in page units, which match captured pixels one to one unless a test resets the display to
 * another size. The last two tests look at the cost instead: what a failed build leaves behind and
 * what a steady frame allocates.
 */
#include "platform/device/display.h"
#include "platform/render/drawing.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_layout.h"
#include "tests/platform/ui/ui_fixture.h"
#include "tests/support/allocations.h"

namespace Gui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;
using LayoutTest = UiTest;

// Captured pixels are compared for equality, so the probe pictures have to be drawn in exactly
// these colours.
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

TEST_F(LayoutTest, IndicesAreApartFromTheDrawingOrder) {
  Show(
      "<image name='under' index='4' src='red'/><image name='over' index='0' src='green'/>"
      "<group name='decoration'/>");
  std::vector<std::string> names;
  for (int index = 0; index < screen->ChildCount(); ++index) names.push_back(screen->GetChildAt(index)->name);
  // Index 0 and 4 are claimed, the group without one takes the first free place, and nameless
  // entries fill the gap. "over" is drawn on top although its index is lower, because it comes
  // later in the markup.
  EXPECT_THAT(names, ElementsAre("over", "decoration", "", "", "under"));
  EXPECT_EQ(Drawing::Capture().At(20, 10), kGreen);
  EXPECT_THROW(screen->GetChildAt(5), std::out_of_range);
}

TEST_F(LayoutTest, AnchorsAndPagePositionsFollowATallerScreen) {
  // Half the page width of 720, so a unit is half a pixel and the page becomes 1680 units high,
  // 400 more than its usual 1280. The numbers below follow from that.
  Display::Reset(360, 840);
  Show(
      "<controller name='c' pages='a,b'/>"
      "<image name='top' src='red' at='c,10'/>"
      "<image name='back' src='red' inset='10,20'/>"
      "<box child-anchor='center'><image name='middle' src='red' center='360,640'/></box>"
      "<button name='low' src='key' at='0,1180' size='400,100' anchor='bottom'>"
      "  <when is='c:b' at='50,1000'/>"
      "</button>");
  EXPECT_EQ(Get("top")->Position(), Vec2(340, 10));
  // The insets come off both sides: 720 - 20 and 1680 - 40.
  EXPECT_EQ(Get("back")->Size(), Vec2(700, 1640));
  // The centre moves down by half of the extra 400, from 640 to 840 units, which is pixel 420.
  EXPECT_EQ(CenterOnScreen(*Get("middle")), Vec2(180, 420));
  EXPECT_EQ(Get("low/bg")->Size(), Vec2(400, 100));

  screen->GetController("c")->SetSelectedPage("b");
  // A position from a page rule is anchored like the basic one: 1000 + 400 here, and 1180 + 400
  // once the page is left.
  EXPECT_EQ(Get("low")->Position(), Vec2(50, 1400));
  screen->GetController("c")->SetSelectedPage("a");
  EXPECT_EQ(Get("low")->Position(), Vec2(0, 1580));
}

TEST_F(LayoutTest, OverlappingPageRulesAreUndoneInOrderAndLeaveVisibleToTheCode) {
  Show(
      "<controller name='size' pages='s,m,l'/><controller name='lock' pages='off,on'/>"
      "<text name='t' size='200,50' style='small' show='!size:l'>small"
      "  <when is='size:m,l' text='big' font='40'/><when is='lock:on; size:m' text='locked' color='#FF0000'/>"
      "</text>");
  const auto text = Get<TextField>("t");
  // The second rule needs both of its conditions, so the lock alone changes nothing while the size
  // is still "s".
  screen->GetController("lock")->SetSelectedIndex(1);
  EXPECT_EQ(text->Text(), "small");
  // Both rules hold now, and the later one wins. On the next page only the first still holds, so
  // its text comes back rather than the basic one.
  screen->GetController("size")->SetSelectedIndex(1);
  EXPECT_EQ(text->Text(), "locked");
  screen->GetController("size")->SetSelectedIndex(2);
  EXPECT_EQ(text->Text(), "big");
  EXPECT_FALSE(text->IsOnScreen());

  // Page "s" would show the text again, but hiding it from code has to outlast the page change.
  text->SetVisible(false);
  screen->GetController("size")->SetSelectedIndex(0);
  EXPECT_FALSE(text->IsOnScreen());
  EXPECT_EQ(text->Text(), "small");
  EXPECT_EQ(text->Style().size, 20);
  EXPECT_EQ(text->Style().color, Color::FromHex(0x000080));
}

TEST_F(LayoutTest, MarkupIsReadOnlyWhereAskedAndASizelessTextFollowsItsContent) {
  Show(
      "<text name='plain' size='700,50'>[color=#FFFF00]x[/color]</text>"
      "<richtext name='rich' size='700,90'>a  [color=#FFFF00]b[/color] \\n\n [color=oops]</richtext>"
      "<button name='ok' src='key' title='Go'/><text name='free' at='5,5'/><text visible='false'>no</text>");
  // Rich text folds runs of blanks and the real line break, turns the written \n into a new line
  // and leaves a tag with an unknown colour as it stands. The empty text and the hidden one are
  // not listed.
  EXPECT_THAT(VisibleTexts(screen), ElementsAre(Pair("plain", "[color=#FFFF00]x[/color]"),
                                                Pair("rich", "a b\n[color=oops]"), Pair("ok/title", "Go")));
  const auto free = Get<TextField>("free");
  free->SetText("fish");
  const float width = free->Width();
  free->SetText("fishfish");
  EXPECT_GT(width, 0);
  EXPECT_NEAR(free->Width(), 2 * width, 1);
}

TEST_F(LayoutTest, BarsLoadersAndDisabledButtonsDrawWhatTheyHold) {
  Show(
      "<bar name='bar' size='200,20' max='8' value='2' label='value/max'>"
      "  <image name='bar' src='green' inset='0'/><text name='title' at='300,0' size='90,30'/>"
      "</bar>"
      "<loader name='loader' at='0,100' size='80,80'/>"
      "<button src='key' at='0,200' enabled='false'/>");
  Get<Loader>("loader")->SetUrl(Package::GetItemUrl("Probe", "red"));
  Bitmap picture = Drawing::Capture();
  // 2 of 8 fills 50 of the 200 units, so the edge lies between the two points.
  EXPECT_EQ(picture.At(48, 10), kGreen);
  EXPECT_EQ(picture.At(52, 10), kBlack);
  EXPECT_EQ(ShownText(Get("bar")), "2/8");
  // The picture keeps its proportions: it fills the width of 80 and sits in the middle, leaving a
  // free strip above that ends at about 120.
  EXPECT_EQ(picture.At(78, 122), kRed);
  EXPECT_EQ(picture.At(78, 118), kBlack);
  const Pixel grey = picture.At(4, 204);
  EXPECT_TRUE(grey.r > 0 && grey.r == grey.g && grey.g == grey.b);

  // With a maximum of zero there is no share to work out, and the bar has to be drawn empty.
  Get<ProgressBar>("bar")->SetMax(0);
  // An address that leads to no item must also take away the picture shown before.
  Get<Loader>("loader")->SetUrl("ui://Probe/../Probe/red");
  picture = Drawing::Capture();
  EXPECT_EQ(picture.At(2, 10), kBlack);
  EXPECT_EQ(picture.At(40, 140), kBlack);
}

TEST_F(LayoutTest, AGraphShowsItsSceneObjectAndTakesOnlyThatWithIt) {
  Show("<graph name='a' at='100,100' size='100,100'/><graph name='b'/>");
  const auto makeEffect = [] {
    const Handle<SceneObject> effect = SceneObject::Create("effect");
    effect->AddComponent<SpriteRenderer>()->SetSprite(Assets::Require<Sprite>("UI/Probe/green"));
    return effect;
  };
  const Handle<SceneObject> held = makeEffect();
  const Handle<SceneObject> pooled = makeEffect();
  Get<Graph>("a")->SetContent(held);
  Get<Graph>("b")->SetContent(pooled);
  // Moved out of its graph by the code, so disposing of the screen must leave this one alive and
  // clear its mark, while the one still in place goes with its graph.
  pooled->SetParent(SceneObject::Create("pool"));
  Testing::RunFrames();
  EXPECT_EQ(Drawing::Capture().At(165, 155), kGreen);

  screen->Dispose();
  EXPECT_FALSE(held);
  EXPECT_FALSE(pooled->GetComponent<SpriteRenderer>()->isHeldByUI);
}

TEST_F(LayoutTest, AFaultNamesItsFileAndLineAndLeavesNothingBehind) {
  Show("");
  const std::size_t before = Trackable::LiveCount();
  // Each markup is paired with words that its error message must contain.
  const std::pair<const char*, const char*> cases[] = {
      {"<imgae/>", "<imgae> cannot stand here"},
      {"<image src='blue'/>", "no picture or component \"blue\""},
      {"<image src='red' sise='1,1'/>", "no attribute sise"},
      {"<image src='red' font='3'/>", "font does not apply to this image"},
      {"<text style='huge'/>", "no style \"huge\""},
      {"<button src='row'/>", "row is not a <button>"},
      {"<group index='1'/><group index='1'/>", "index 1 is taken"},
      {"<box><group index='1'/></box>", "only a child of the root"},
      {"<controller name='c' pages='a'/><group show='c:z'/>", "c has no page \"z\""},
      {"<controller name='c' pages='a,b'/><image src='red'><when is='c:b' src='blue'/></image>", "\"blue\""},
      {"<transition name='t'><tween target='ghost' duration='1' alpha='0'/></transition>",
       "no element \"ghost\""},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { Show(std::string("<button src='key'/>\n") + fault.first); },
                ThrowsMessage<XmlError>(AllOf(HasSubstr("screen.xml:2"), HasSubstr(fault.second))));
  }
  Testing::RunFrames();
  EXPECT_EQ(Trackable::LiveCount(), before);
}

TEST_F(LayoutTest, ASteadyFrameAllocatesNothing) {
  Show(
      "<button name='ok' src='key' enabled='false'/><graph size='90,90' color='ink' radius='9' line='ink,2'/>"
      "<list name='list' item='row' at='0,200' size='300,250'/><input at='0,600' size='300,50' "
      "prompt='Name'/>"
      "<transition name='spin' auto='true' repeat='forever'>"
      "  <tween target='ok' duration='0.2' rotation='0 > 360'/><label name='half' time='0.1'/>"
      "</transition>");
  Get<List>("list")->SetItemCount(9);
  // The first second lets one-time allocations happen before the count begins. In the second one
  // the transition goes round about five times, so its restarts are measured as well.
  Testing::RunSeconds(1);
  EXPECT_EQ(Testing::AllocationsDuring([] { Testing::RunSeconds(1); }), 0u);
}

}  // namespace
}  // namespace Gui
