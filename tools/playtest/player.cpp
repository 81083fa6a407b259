/*
 * Plays the game through the session's taps, drags and waits, as a person at the screen would. A
 * cast runs through BeginCast and Reel, and may leave result screens open; Collect clears those
 * and brings back the main screen. BeginCast calls Collect itself, so casts can follow one another
 * directly. Leave finds the way home from whatever is open. Waits are bounded, and one that runs
 * out ends in an exception that says what did not happen.
 */
#include "tools/playtest/player.h"

#include <algorithm>
#include <array>

#include "app/game/main/logic_help.h"
#include "app/game/map/map_ui.h"
#include "app/shell/config/fishing_tables.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "platform/core/clock.h"
#include "platform/device/display.h"
#include "platform/ui/inspect.h"
#include "platform/ui/stage.h"

namespace Playtest {

namespace {
// Bounds Reel, and in Leave the time since a way out was last tapped.
constexpr double kLongestCastSeconds = 180;
constexpr double kLongestEnergyWait = 3600;
constexpr char kTapArea[] = "MainUI/com_tap";

/// The main screen together with the bars that always stand beside it.
bool IsResident(const std::string& screen) {
  return screen == "MainUI" || screen == "BasicInfoUI" || screen == "WaterMaskUI";
}

/// Buttons that close a screen or carry on from it, in the order a player who only wants to go back tries
/// them.
constexpr std::array<std::string_view, 9> kWaysOut = {"btn_close",    "btn_back",   "btn_closeWhite",
                                                      "btn_noThanks", "btn_cancel", "btn_collect",
                                                      "btn_claim",    "btn_get",    "btn_retry"};

// A hidden element ends the search of its whole branch, whatever its children say. Several may
// bear the name, so all are gathered, a parent before its children.
void FindNamed(const Handle<Gui::Element>& element, std::string_view name,
               std::vector<Handle<Gui::Element>>& found) {
  if (!element->IsShown()) return;
  if (element->name == name) found.push_back(element);
  if (const Handle<Gui::Component> component = element.As<Gui::Component>()) {
    for (int index = 0; index < component->ChildCount(); ++index)
      FindNamed(component->GetChildAt(index), name, found);
  }
}

}  // namespace

void Player::Cast() {
  Fish();
  Collect();
}

// Uses Fish and not Cast, because Collect could tap away the very screen that is looked for. At
// least one cast is made, even if the screen is open already; the next Fish clears what the last
// one left.
void Player::CastUntil(const std::string& screen) {
  constexpr int kMostCasts = 60;
  for (int casts = 0; casts < kMostCasts; ++casts) {
    Fish();
    if (m_session.IsOpen(screen)) return;
  }
  throw std::runtime_error("no cast ended in " + screen);
}

void Player::Fish() {
  BeginCast();
  Reel();
}

void Player::BeginCast() {
  Collect();
  if (!m_session.WaitUntil([] { return Prefs().Energy() > 0; }, kLongestEnergyWait))
    throw std::runtime_error("no energy came");
  m_session.Tap(kTapArea);
  // The main screen closes when a cast begins, so its absence is the sign that the tap worked.
  if (!m_session.WaitUntil([&] { return !m_session.IsOpen("MainUI"); }, 2))
    throw std::runtime_error("the cast did not begin");
}

// Sweeps the hook from side to side until the main screen is back, and taps the pull button
// whenever it can be reached. The time is checked between the moves, so the last one may run a
// little past the limit.
void Player::Reel() {
  constexpr double kSweepSeconds = 0.7;
  const Vec2 left{120, 500}, right{600, 500};
  const double start = Clock::UnscaledTime();
  for (bool goesRight = true; !m_session.IsOpen("MainUI"); goesRight = !goesRight) {
    if (Clock::UnscaledTime() - start > kLongestCastSeconds)
      throw std::runtime_error("the hook did not come back");
    if (m_session.IsReachable("PullUI/btn_click")) {
      m_session.Tap("PullUI/btn_click");
      m_session.Wait(0.1);
    } else {
      m_session.Drag(goesRight ? left : right, goesRight ? right : left, kSweepSeconds);
    }
  }
}

void Player::Collect() {
  constexpr double kLongestSeconds = 120;
  // More than a test: each call may also tap one button away. It returns false after that, so that
  // the next call looks at the screens afresh.
  const auto isDone = [&] {
    if (m_session.IsOpen("RewardTransitionUI")) return false;
    for (const char* button :
         {"UnlockFishUI/btn_collect", "FishResultUI/btn_collect", "GPCardCongratulationUI/btn_noThanks"}) {
      if (!m_session.Find(button)) continue;
      m_session.Wait(0.35);  // Until it has grown and whatever was there before has shrunk.
      // Asked again by path, because the button may have gone or been covered during the wait.
      if (m_session.IsReachable(button)) m_session.Tap(button);
      return false;
    }
    return m_session.IsReachable(kTapArea);
  };
  if (!m_session.WaitUntil(isDone, kLongestSeconds)) throw std::runtime_error("the main screen is not ready");
}

// Buys the cheapest upgrade that is enabled until none is, then moves to the place that the new
// length gives. The main screen must be open, since its buttons are looked up without a check.
void Player::Shop() {
  const auto& prices = PropertyConsumeVOModel::Instance();
  for (bool hasBought = true; hasBought;) {
    // Made anew each round, because a purchase changes the levels that the amounts are read by.
    // The map sorts by amount, so its first entry is the cheapest; of two equal amounts the later
    // one stands, and the other has its turn in a later round.
    std::map<std::int64_t, std::string> offers;
    offers[prices.GetVO(Prefs().Lv_Earning())->offlineRevenue] = "MainUI/btn_earnings";
    offers[prices.GetVO(Prefs().Lv_strength())->number] = "MainUI/btn_strength";
    offers[prices.GetVO(Prefs().Lv_Length())->length] = "MainUI/btn_length";
    std::erase_if(offers, [&](const auto& offer) { return !m_session.Find(offer.second)->IsEnabled(); });
    hasBought = !offers.empty();
    if (hasBought) m_session.Tap(offers.begin()->second);
  }
  const int place = MapUICtrl::GetState(LogicHelp::GetDevelopLength());
  if (place == Prefs().Layer()) return;
  m_session.Tap("MainUI/btn_map");
  m_session.Wait(1.5);
  // Places count from 1 and the group's children from 0, so place 3 is child 2.
  m_session.Tap("MapUI/com_group/" + std::to_string(place - 1));
  m_session.Tap("MapUI/btn_back");
}

void Player::Monkey(int touches) {
  // From pixels to the stage's units: a display 1440 wide at a scale of 2 gives 720.
  const Vec2 area = Display::Size() / Gui::Stage::ContentScale();
  const auto anywhere = [&] { return Vec2{Draw(area.x), Draw(area.y)}; };
  for (int i = 0; i < touches; ++i) {
    const Vec2 from = anywhere();
    Draw(1) < 0.85f ? m_session.TapAt(from) : m_session.Drag(from, anywhere(), 0.05 + Draw(0.2f));
    m_session.Wait(Draw(0.08f));
  }
}

// Taps one button and returns its path, or returns an empty text when none can be reached. The
// name counts before the screen: a "btn_close" on a lower screen is preferred to a "btn_back" on
// the top one. For the same name, the last screen in the list comes first.
std::string Player::TapWayOut() {
  const std::vector<std::string> screens = m_session.Screens();
  for (const std::string_view name : kWaysOut) {
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
      if (IsResident(*screen)) continue;
      std::vector<Handle<Gui::Element>> buttons;
      FindNamed(m_session.Find(*screen), name, buttons);
      for (const Handle<Gui::Element>& button : buttons) {
        if (!m_session.IsReachable(button)) continue;
        // Worked out before the tap, which may close the screen and take the button with it.
        std::string path = *screen + "/" + Gui::PathOf(button, m_session.Find(*screen));
        m_session.Tap(button);
        return path;
      }
    }
  }
  return {};
}

// Repeats one move at a time until only the resident screens are left and the main screen can be
// tapped. Ways out come first, then the pull button, then steering the hook; failing all these,
// the game just runs on a step.
void Player::Leave() {
  // Screens that keep opening one another, a button that leaves all as it was, or a hook that never comes
  // back, count as a trap too.
  constexpr double kLongestSeconds = 600, kSweepSeconds = 0.7;
  constexpr int kMostVainTaps = 5;
  const auto isHome = [&] {
    return m_session.IsReachable(kTapArea) && std::ranges::all_of(m_session.Screens(), IsResident);
  };
  const double start = Clock::UnscaledTime();
  double lastWayOut = start;
  std::string lastTap;
  int vainTaps = 0;
  for (bool goesRight = true; !isHome(); goesRight = !goesRight) {
    const double now = Clock::UnscaledTime();
    // The three limits catch different traps: screens that open one another in a circle, a stretch
    // with no way out at all, and a button that changes nothing.
    if (now - start > kLongestSeconds || now - lastWayOut > kLongestCastSeconds ||
        vainTaps >= kMostVainTaps) {
      throw std::runtime_error(fmt::format("there is no way out of {}{}",
                                           fmt::join(m_session.Screens(), ", "),
                                           vainTaps ? "; " + lastTap + " leads nowhere" : ""));
    }
    const std::vector<std::string> before = m_session.Screens();
    if (const std::string tapped = TapWayOut(); !tapped.empty()) {
      m_session.Wait(0.5);  // Until the screen has shrunk away, or the next has grown.
      // Counts only repeats of the same button that leave the same screens open. The first tap
      // sets 0 and the next five count to 5, so the sixth in a row is the last. Two buttons taking
      // turns reset the count, and are left to the overall limit.
      vainTaps = tapped == lastTap && m_session.Screens() == before ? vainTaps + 1 : 0;
      lastTap = tapped;
      lastWayOut = Clock::UnscaledTime();
    } else if (m_session.IsReachable("PullUI/btn_click")) {
      m_session.Tap("PullUI/btn_click");
    } else if (!m_session.IsOpen("MainUI")) {
      // A cast is going on, or the screens between two: the hook is steered until it is back.
      m_session.Drag({goesRight ? 120.0f : 600.0f, 500}, {goesRight ? 600.0f : 120.0f, 500}, kSweepSeconds);
    } else {
      m_session.Step();
    }
  }
}

}  // namespace Playtest
