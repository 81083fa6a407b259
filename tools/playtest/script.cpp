/*
 * Runs a playtest script one line at a time against a live game session. `Script::Run` cuts a line
 * into a command and its arguments, offers it to `Act`, which mostly drives the game, and then to
 * `Check`, which mostly tests it. Arguments are read from one shared stream, so the order of reads
 * is the order of words in the script. Tests look at the game through `StateAt` and
 * `Session::Find`, and a failed one throws through `Require`. Marks and the error tally last from
 * line to line, so later commands can build on earlier ones.
 */
#include "tools/playtest/script.h"

#include <sys/resource.h>

#include <array>
#include <cctype>
#include <csignal>
#include <iostream>
#include <sstream>

#include "app/game/world/fish_system.h"
#include "app/shell/buses.h"
#include "app/shell/common_ui_config.h"
#include "app/shell/config/static_tables.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/core/app.h"
#include "framework/util/text_format.h"
#include "platform/core/log.h"
#include "platform/device/file.h"
#include "platform/input/input.h"
#include "platform/render/drawing.h"
#include "platform/ui/inspect.h"

namespace Playtest {

namespace {

// Seconds of stepped frames that the `await` commands wait when the script names no patience.
constexpr double kDefaultPatience = 20;

// Takes the next word that fits T. A missing word and a malformed one throw alike.
template <class T = std::string>
T Next(std::istringstream& words) {
  T value{};
  if (!(words >> value)) throw std::runtime_error("an argument is missing or malformed");
  return value;
}

// The fallback stands in for a missing word only: one that is there but malformed still throws in
// `Next`. The end is seen even when the read before this one already reached it.
template <class T>
T NextOr(std::istringstream& words, T fallback) {
  return (words >> std::ws).eof() ? fallback : Next<T>(words);
}

// Braces evaluate from left to right, so x is read before y. A call with parentheses would not
// promise that order.
Vec2 NextPoint(std::istringstream& words) { return Vec2{Next<float>(words), Next<float>(words)}; }

// Keeps inner spaces, so texts, paths and JSON need no quoting of their own. With nothing left it
// gives an empty string and does not throw.
std::string Rest(std::istringstream& words) {
  std::string rest;
  std::getline(words >> std::ws, rest);
  return rest;
}

// The message is built even when the condition holds, so its expression must be valid in both
// cases.
void Require(bool holds, const std::string& otherwise) {
  if (!holds) throw std::runtime_error(otherwise);
}

// The reference is to what the table points at, not to the table, so it outlives a map that was
// built just for the call. T may also be a function type, as for `send`.
template <class T>
T& Named(const std::map<std::string, T*>& table, const std::string& name) {
  Require(table.contains(name), "there is no " + name);
  return *table.at(name);
}

/// Fills the normal pond with that species alone, or with nothing for 0, so that a catch is known beforehand.
/// Box fish stop coming, unless the pond is empty: then there is always one.
void Stock(int fishId) {
  // For species 7 each band gets the group {7} with the chances {1}; for 0 it gets the group {0}
  // with no chances at all. Nothing in this function puts the old values back.
  for (const auto& band : DepthVOModel::Instance().GetList()) {
    band->fishGroup = {fishId};
    band->fishChance.assign(fishId == 0 ? 0 : 1, 1);
  }
  for (const auto& place : MissionVOModel::Instance().GetList()) place->boxChance = fishId == 0 ? 1 : -1;
  // Comes last, so that the new fish are drawn after the tables have changed.
  GamePlay::GamePlayWorld::Instance->fishSystem->GenerateFishs();
}

/// What the server keeps of a player: the save record and the balances.
JsonValue Kept(const JsonValue& state) {
  // `keep` writes this shape and `expect-kept` builds it again, so the file and the live state
  // compare field by field.
  return JsonValue::Object(
      {{"preferences", state["preferences"]}, {"credit", state["credit"]}, {"usd", state["usd"]}});
}

/// The save record's keys that a new start or the passing of time changes by itself.
constexpr std::array<std::string_view, 10> kKeysOfTime = {
    "data_ver",          "gameStartCount", "loginGameTodayTimes",  "lastLoginDays", "date",
    "offline_timestamp", "energy",         "energy_RecoveryStamp", "profit",        "profit_Stamp"};

/// The names of what differs, or nothing.
std::vector<std::string> Differences(const JsonValue& kept, const JsonValue& now) {
  std::vector<std::string> differences;
  for (const char* balance : {"credit", "usd"}) {
    if (!(kept[balance] == now[balance]))
      differences.push_back(fmt::format("{} {} -> {}", balance, kept[balance].Dump(), now[balance].Dump()));
  }
  // Walks the keys of the kept record, so a key that only the present record has is not reported.
  for (const auto& [key, value] : kept["preferences"].Members()) {
    if (std::ranges::count(kKeysOfTime, key) == 0 && !(value == now["preferences"][key]))
      differences.push_back(fmt::format("{} {} -> {}", key, value.Dump(), now["preferences"][key].Dump()));
  }
  return differences;
}

}  // namespace

void SetSwitch(const std::string& setting) {
  using C = CommonUIConfig;
  // The table points at the static switches themselves, so assigning through `Named` changes the
  // configuration at once.
  static const std::map<std::string, bool*> switches = {
      {"ActivityUI", &C::ActivityUI},
      {"BasicInfoUI", &C::BasicInfoUI},
      {"BroadcastUI", &C::BroadcastUI},
      {"CheckInUI", &C::CheckInUI},
      {"CongratulationUI", &C::CongratulationUI},
      {"InviteUI", &C::InviteUI},
      {"LoadingUI", &C::LoadingUI},
      {"RaffleUI", &C::RaffleUI},
      {"GameLoadingUI", &C::GameLoadingUI},
      {"LoginUI", &C::LoginUI},
      {"ReconnectUI", &C::ReconnectUI},
      {"UpdataUI", &C::UpdataUI},
      {"WaterMaskUI", &C::WaterMaskUI},
      {"FeedBackUI", &C::FeedBackUI},
      {"RateUsUI", &C::RateUsUI},
      {"RedeemUI", &C::RedeemUI},
      {"RewardAniUI", &C::RewardAniUI},
      {"TaskAchievementUI", &C::TaskAchievementUI},
      {"TipsUI", &C::TipsUI},
      {"WakeUpUI", &C::WakeUpUI},
      {"PayPalTrialUI", &C::PayPalTrialUI},
      {"GooglePlayCardUI", &C::GooglePlayCardUI},
  };
  Require(setting.ends_with("=on") || setting.ends_with("=off"), "a switch is NAME=on or NAME=off");
  // "TipsUI=off" gives the name "TipsUI" and the value false. An unknown name throws before
  // anything is assigned.
  Named(switches, setting.substr(0, setting.find('='))) = setting.ends_with("=on");
}

// The error count at this moment is the zero from which `ErrorsLogged` counts.
Script::Script(Session& session, std::uint64_t seed)
    : m_session(session), m_player(session, seed), m_errorsBefore(Log::ErrorCount()) {}

void Script::Run(const std::string& line) {
  // A comment is a whole line that starts with # or whatever follows a space and #. A # inside a
  // word stays, so "tap A#1 # go" runs as "tap A#1".
  std::istringstream words(
      std::string(TextFormat::Trim(line.substr(0, line.starts_with('#') ? 0 : line.find(" #")))));
  std::string command;
  // `Act` leaves the arguments unread when it does not know the command, so `Check` can still take
  // them. An empty line runs nothing.
  if (words >> command)
    Require(Act(command, words) || Check(command, words), "there is no command " + command);
  // Looked at after each line, even an empty one, so a sample text fails the script near where it
  // showed. The message needs its own test for emptiness, because `front` on an empty list is
  // undefined.
  const std::vector<std::string>& samples = m_session.SamplesShown();
  Require(samples.empty(), samples.empty() ? "" : samples.front());
}

// Returns false only for a name it does not know; a known command that fails throws.
bool Script::Act(const std::string& command, std::istringstream& words) {
  if (command == "wait") {
    m_session.Wait(Next<double>(words));
  } else if (command == "skip") {
    // One single frame that lasts the whole time, where `wait` passes the same time in frames of
    // 1/60 s.
    m_session.Step(Next<double>(words));
  } else if (command == "tap") {
    m_session.Tap(Next(words));
  } else if (command == "tap-at") {
    m_session.TapAt(NextPoint(words));
  } else if (command == "drag") {
    // The declarators run in order, so the start is read before the end: x y x y seconds.
    const Vec2 from = NextPoint(words), to = NextPoint(words);
    m_session.Drag(from, to, Next<double>(words));
  } else if (command == "type") {
    Input::QueueText(Rest(words));
    // The text is only queued until a frame takes it, so one passes before the next command.
    m_session.Step();
  } else if (command == "cast" || command == "cast-and-shop") {
    // `cast-and-shop 3` casts and shops in turn three times; a count of 0 or less does nothing.
    for (int casts = NextOr(words, 1); casts > 0; --casts) {
      m_player.Cast();
      if (command != "cast") m_player.Shop();
    }
  } else if (command == "cast-until") {
    m_player.CastUntil(Next(words));
  } else if (command == "stock") {
    Stock(NextOr(words, 0));
  } else if (command == "reel") {
    m_player.Reel();
  } else if (command == "collect") {
    m_player.Collect();
  } else if (command == "monkey") {
    m_player.Monkey(Next<int>(words));
  } else if (command == "leave") {
    m_player.Leave();
  } else if (command == "set") {
    const std::string key = Next(words);
    // The value must be JSON, so a string needs its quotes. The key is read in a statement of its
    // own because the order in which arguments are evaluated is not fixed.
    Prefs().SetFromJson(key, JsonValue::Parse(Rest(words)));
  } else if (command == "chance") {
    using S = CommonVOStatic;
    float& chance =
        Named<float>({{"mermaid", &S::mermaid_chance}, {"gold-hook", &S::drifting_gold}}, Next(words));
    chance = Next<float>(words);
    // Set for `gold-hook` as well as for `mermaid`.
    S::mermaid_cd = 0;
  } else if (command == "send") {
    // The receiver is read first, then the message number; the payload is always empty.
    const auto& send = Named<void(MsgId, const Payload&)>(
        {{"ui", SendUI}, {"ctrl", SendCtrl}, {"game", SendGame}}, Next(words));
    send(Next<MsgId>(words), {});
  } else if (command == "restart") {
    App::Restart();
    // Passes six frames (0.1 s at 60 a second) before the next command.
    m_session.Wait(0.1);
  } else if (command == "server") {
    const std::string what = Next(words);
    Require(what == "start" || what == "stop" || what == "drop" || what == "silent",
            "the server can start, stop, drop or go silent");
    if (what == "start") m_session.StartServer();
    if (what == "stop") m_session.StopServer();
    if (what == "drop") m_session.DropConnections();
    // Any word but `silent` ends a silence. `start` on a running server therefore does just that.
    m_session.isServerSilent = what == "silent";
  } else if (command == "disk") {
    // A limit on the size of files stops every write of the process, as a full disk would, even for root.
    const std::string what = Next(words);
    Require(what == "full" || what == "room", "the disk is full or has room");
    // The signal's default action would kill the process. Ignored, it lets the write fail with an
    // error that the game has to handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves. The hard one stays as it was, so `disk room` can raise the soft
    // limit back to it without special rights.
    limit.rlim_cur = what == "full" ? 0 : limit.rlim_max;
    Require(setrlimit(RLIMIT_FSIZE, &limit) == 0, "the limit cannot be set");
  } else if (command == "shot") {
    Drawing::CaptureToPng(Rest(words));
  } else if (command == "keep") {
    File::Write(Rest(words), Kept(m_session.State()).Dump());
  } else if (command == "state") {
    // `endl` flushes, so a program reading through a pipe gets the state at once.
    std::cout << m_session.State().Dump() << std::endl;
  } else {
    return false;
  }
  return true;
}

// Shares the contract of `Act`: false means an unknown name, and a test that fails throws.
bool Script::Check(const std::string& command, std::istringstream& words) {
  if (command == "await" || command == "await-gone") {
    const std::string path = Next(words);
    // Finds the element anew at each call, since it may come or go while frames pass. For
    // `await-gone`, a missing element and a hidden one are equally gone.
    const auto isAsWanted = [&] {
      return (m_session.Find(path) && m_session.Find(path)->IsOnScreen()) == (command == "await");
    };
    Require(m_session.WaitUntil(isAsWanted, NextOr(words, kDefaultPatience)), "it did not happen");
  } else if (command == "await-state") {
    // The value may be followed by the patience, as in `await-state link "LoginSuccess" 90`.
    const std::string key = Next(words), rest = Rest(words);
    const std::size_t space = rest.find_last_of(' ');
    double patience = kDefaultPatience;
    std::string wanted = rest;
    // `5 30` waits up to 30 s for the value 5, while a lone `5` has no space and waits the default
    // time. `wanted` is set last, so when either part fails to parse the whole rest is still the
    // value.
    if (space != std::string::npos && std::isdigit(static_cast<unsigned char>(rest.back()))) {
      try {
        JsonValue::Parse(rest.substr(0, space));
        patience = std::stod(rest.substr(space + 1));
        wanted = rest.substr(0, space);
      } catch (const std::exception&) {  // The whole rest is the value.
      }
    }
    const JsonValue value = JsonValue::Parse(wanted);
    Require(m_session.WaitUntil([&] { return StateAt(key) == value; }, patience),
            "it is " + StateAt(key).Dump());
  } else if (command == "expect" || command == "expect-contains") {
    // Looks once, without letting a frame pass; a script that must wait uses `await` first.
    const Handle<Gui::Element> element = m_session.Find(Next(words));
    Require(element && element->IsOnScreen(), "it is not shown");
    const std::string shown = Gui::ShownText(element), wanted = Rest(words);
    Require(command == "expect" ? shown == wanted : shown.find(wanted) != std::string::npos,
            "it shows \"" + shown + "\"");
  } else if (command == "expect-hidden") {
    const Handle<Gui::Element> element = m_session.Find(Next(words));
    Require(!element || !element->IsOnScreen(), "it is shown");
  } else if (command == "expect-state") {
    const JsonValue value = StateAt(Next(words));
    Require(value == JsonValue::Parse(Rest(words)), "it is " + value.Dump());
  } else if (command == "mark") {
    const std::string path = Next(words);
    // Marking the same path again replaces the earlier number.
    m_marks[path] = StateAt(path).AsDouble();
  } else if (command == "expect-gain") {
    const std::string path = Next(words);
    // `at` throws when the path was never marked.
    const double gain = StateAt(path).AsDouble() - m_marks.at(path);
    const auto least = Next<double>(words);
    // `expect-gain credit 50 80` accepts gains from 50 to 80; without the second number the gain
    // must be 50. The margin of 0.001 absorbs the rounding of doubles.
    Require(gain > least - 1e-3 && gain < NextOr(words, least) + 1e-3, "the gain is " + std::to_string(gain));
  } else if (command == "expect-kept") {
    const std::vector<std::string> differences =
        Differences(JsonValue::Parse(File::Read(Rest(words))), Kept(m_session.State()));
    Require(differences.empty(), fmt::format("it differs: {}", fmt::join(differences, "; ")));
  } else if (command == "expect-errors") {
    // Counts add up: `expect-errors 2` and later `expect-errors 1` demand exactly three in all.
    // With 0 it demands that none is new.
    m_knownErrors += Next<std::size_t>(words);
    Require(ErrorsLogged() == m_knownErrors, std::to_string(ErrorsLogged()) + " errors in all");
  } else if (command == "allow-errors") {
    // Lifts only the test in `CheckErrors`; `expect-errors` stays exact.
    m_allowsErrors = true;
  } else {
    return false;
  }
  return true;
}

JsonValue Script::StateAt(const std::string& dottedPath) const {
  JsonValue value = m_session.State();
  std::istringstream steps(dottedPath);
  // Each step replaces the value by its child, through a temporary so that the parent is not
  // overwritten while its own part is being read. An empty path gives the whole state, and a key
  // with a dot in it cannot be named.
  for (std::string step; std::getline(steps, step, '.');) value = JsonValue(value[step]);
  return value;
}

void Script::CheckErrors() const {
  Require(m_allowsErrors || ErrorsLogged() == m_knownErrors, "errors were logged");
}

std::size_t Script::ErrorsLogged() const { return Log::ErrorCount() - m_errorsBefore; }

}  // namespace Playtest
