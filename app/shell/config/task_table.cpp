/*
 * Answers a task tier's questions about its title, progress and claim from the language table, the
 * player's record and the saved counters.
 */
#include "app/shell/config/task_table.h"

#include "app/shell/common/common_global.h"
#include "app/shell/config/feature_tables.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/util/text_format.h"

namespace ProjectApp {

std::string TaskVO::GetName() const {
  const VORef<LanguageVO> text = LanguageVOModel::Instance().GetVO(taskKey);
  return text ? TextFormat::Format(text->en, value) : taskKey;
}

int TaskVO::GetRecord() const {
  if (!Prefs().IsLoaded()) return 0;
  const auto& personal = Global().InfoData().personal;
  if (taskKey == TaskKey::kSignIn) return personal && !personal->email.empty() ? 1 : 0;
  if (taskKey == TaskKey::kBindPhone) return personal && !personal->mobile.empty() ? 1 : 0;
  // A task never counted has no entry, and `at` would throw without the check.
  const PreferencesMgr::Counters& counters = isAchieve() ? Prefs().Life() : Prefs().Daily();
  return counters.contains(taskKey) ? counters.at(taskKey) : 0;
}

// Claims are kept per task key and then by the tier's value as text, so a tier of 5 looks for "5".
// Tiers that share type, key and value share one claim.
bool TaskVO::IsClaim() const {
  const PreferencesMgr::Claims& claims =
      isAchieve() ? Prefs().Claim_achievements() : Prefs().Claim_dailytasks();
  return claims.contains(taskKey) && claims.at(taskKey).contains(std::to_string(value));
}

}  // namespace ProjectApp
