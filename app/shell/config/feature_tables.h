#pragma once

#include "app/prelude.h"
#include "framework/resources/base_vo_model.h"

namespace ProjectApp {

/// A text, found by its key.
struct LanguageVO : BaseVO {
  static constexpr std::string_view VOName = "Language";

  std::string en;

  JSON_RECORD_DERIVED(BaseVO, en)
};

class LanguageVOModel : public BaseVOModel<LanguageVOModel, LanguageVO> {
  std::string_view DescName() const override { return "Y_语言表_A.xlsx"; }
  bool HasKeyIndex() const override { return true; }
};

/// The links of one social-media entry.
struct ShareConfigVO : BaseVO {
  static constexpr std::string_view VOName = "ShareConfig";

  std::string jump;
  std::string androidLink;
  std::string iosLink;

  JSON_RECORD_DERIVED(BaseVO, jump, androidLink, iosLink)
};

class ShareConfigVOModel : public BaseVOModel<ShareConfigVOModel, ShareConfigVO> {
  std::string_view DescName() const override { return "S_社媒入口_C.xlsx"; }
};

/// The cap on all cash rewards up to one login day; the id is the day.
struct rewardsMaxVO : BaseVO {
  static constexpr std::string_view VOName = "rewardsMax";

  float allCashRewardsMax = 0;  ///< Dollars.

  JSON_RECORD_DERIVED(BaseVO, allCashRewardsMax)
};

class rewardsMaxVOModel : public BaseVOModel<rewardsMaxVOModel, rewardsMaxVO> {
  std::string_view DescName() const override { return "Z_总产出上限表_A.xlsx"; }
};

/// One Google Play card reward.
struct GPCardVO : BaseVO {
  static constexpr std::string_view VOName = "GPCard";

  float card = 0;  ///< Dollars.

  JSON_RECORD_DERIVED(BaseVO, card)
};

class GPCardVOModel : public BaseVOModel<GPCardVOModel, GPCardVO> {
  std::string_view DescName() const override { return "G_谷歌卡表_A.xlsx"; }
};

/// One gift-card value.
struct GiftCardVO : BaseVO {
  static constexpr std::string_view VOName = "GiftCard";

  float card = 0;  ///< Dollars.

  JSON_RECORD_DERIVED(BaseVO, card)
};

class GiftCardVOModel : public BaseVOModel<GiftCardVOModel, GiftCardVO> {
  std::string_view DescName() const override { return "G_谷歌卡表_A.xlsx"; }
};

/// One PayPal card on offer.
struct RedeemVO : BaseVO {
  static constexpr std::string_view VOName = "Redeem";

  int amount = 0;  ///< Dollars.
  std::string unit;

  JSON_RECORD_DERIVED(BaseVO, amount, unit)
};

class RedeemVOModel : public BaseVOModel<RedeemVOModel, RedeemVO> {
  std::string_view DescName() const override { return "P_PP卡兑换_A.xlsx"; }
};

/// One day of the check-in ladder; ids count from 1 without gaps.
struct CheckInVO : BaseVO {
  static constexpr std::string_view VOName = "CheckIn";

  int reward = 0;        ///< Diamonds.
  int interstitial = 0;  ///< 1 when the day goes with an interstitial.
  int video = 0;         ///< 1 when the day needs a rewarded video first.

  JSON_RECORD_DERIVED(BaseVO, reward, interstitial, video)
};

class CheckInVOModel : public BaseVOModel<CheckInVOModel, CheckInVO> {
  std::string_view DescName() const override { return "Q_签到数值表_A.xlsx"; }
};

}  // namespace ProjectApp
