#pragma once

#include "app/prelude.h"

namespace ProjectApp {

enum class FBMoneyType { Coin = 0, Credit = 1 };

/// Facebook's standard names for the app events and parameters that the game reports.
struct FBStatisticConst {
  static constexpr const char* EVENT_NAME_ACTIVATED_APP = "fb_mobile_activate_app";
  static constexpr const char* EVENT_NAME_ACHIEVED_LEVEL = "fb_mobile_level_achieved";
  static constexpr const char* EVENT_NAME_SPENT_CREDITS = "fb_mobile_spent_credits";
  static constexpr const char* EVENT_PARAM_LEVEL = "fb_level";
  static constexpr const char* EVENT_PARAM_CONTENT_TYPE = "fb_content_type";
  static constexpr const char* EVENT_PARAM_CONTENT_ID = "fb_content_id";
};

/// The Facebook events that carry parameters.
struct FBStatisticUtil {
  static void AchieveLevelEvent(const std::string& level);
  /// `totalValue` is the change of the balance, and so negative.
  static void SpendCreditsEvent(FBMoneyType contentType, const std::string& contentId, double totalValue);
};

}  // namespace ProjectApp
