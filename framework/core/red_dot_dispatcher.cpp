/*
 * Carries a badge's change up its tree and keeps the ids of lit badges in the preferences. A
 * change goes from `RedDotData::Update` to the listeners, then to the parent, and from the top to
 * `WriteLocalData`. A new dispatcher lights the stored badges without telling listeners.
 */
#include "framework/core/red_dot_dispatcher.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/k_application.h"
#include "framework/util/log_util.h"
#include "framework/util/prefs_util.h"

namespace Keltrin {
namespace {

constexpr std::string_view kStorageKey = PrefsKeyConst::RedDotDispatcher_beforeRedDotRecords;

std::vector<MsgId> ReadLitIds() {
  try {
    return PrefsUtil::ReadObject<std::vector<MsgId>>(kStorageKey).value_or(std::vector<MsgId>());
  } catch (const JsonError& failure) {
    LogUtil::LogWarning(std::string("[RedDotDispatcher]The stored badges are ignored: ") + failure.what());
    return {};
  }
}

}  // namespace

void RedDotData::SetParentRoot(Handle<RedDotData> parent) {
  const Handle<RedDotData> self = this;
  // Checked before any link changes, so a throw leaves both trees as they were.
  for (auto above = parent; above; above = above->parentRoot) {
    if (above == self) throw std::invalid_argument("A red dot cannot stand below itself");
  }
  if (std::ranges::count(parent->subRoots, self) == 0) parent->subRoots.push_back(self);
  // A marker that moves leaves its old parent; kept there too, it would go on lighting that parent's dot.
  if (parentRoot && parentRoot != parent) std::erase(parentRoot->subRoots, self);
  parentRoot = parent;
}

void RedDotData::Update(bool red) {
  // With two lit children, turning one off stops at the parent, because the other still holds it
  // lit.
  if (red == isRed || (!red && IsAnyBelowRed())) return;
  isRed = red;
  RedDotDispatcher::Instance().Dispatch(*this);
  if (parentRoot) {
    parentRoot->Update(red);
  } else {
    RedDotDispatcher::Instance().WriteLocalData();
  }
}

// Searches below unlit children too, since attaching a lit badge does not light those above it.
bool RedDotData::IsAnyBelowRed() const {
  return std::ranges::any_of(subRoots,
                             [](const auto& sub) { return sub && (sub->isRed || sub->IsAnyBelowRed()); });
}

RedDotDispatcher::RedDotDispatcher() {
  if (KApplication::IsAppQuit) return;
  for (const MsgId id : ReadLitIds()) GetRedDot(id)->isRed = true;
}

Handle<RedDotData> RedDotDispatcher::GetRedDot(MsgId msgId) {
  Owned<RedDotData>& redDot = m_redDots[msgId];
  // Filled at once, so the map holds no empty owner and `WriteLocalData` needs no check.
  if (!redDot) redDot = Make<RedDotData>(msgId, false);
  return redDot;
}

void RedDotDispatcher::WriteLocalData() const {
  std::vector<MsgId> litIds;
  for (const auto& [id, redDot] : m_redDots) {
    if (redDot->isRed) litIds.push_back(id);
  }
  PrefsUtil::WriteObject(kStorageKey, litIds);
}

void RedDotDispatcher::Dispose() {
  Singleton::Dispose();
  Clear();
  m_redDots.clear();
}

}  // namespace Keltrin
