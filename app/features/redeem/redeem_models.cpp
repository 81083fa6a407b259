/*
 * Prepares the two lists that the cash-out panels show. Gift cards are flattened from the server's
 * provider groups, while PayPal rows are copied from the config table and joined by the trial's
 * row on request.
 */
#include "app/features/redeem/redeem_models.h"

#include "app/features/paypal_trial/paypal_trial_model.h"
#include "app/shell/common_ui_config.h"
#include "framework/core/module_mgr.h"

namespace ProjectApp {

void GiftCardModel::InitGiftCardList() {
  m_giftCardList.clear();
  if (!giftCardBaseList) return;
  for (const Protocol::DiamondTypeCardData& group : *giftCardBaseList) {
    if (group.provider == "PayPal") continue;
    for (const Protocol::Gifts& gift : group.gifts) {
      // Filled by position: currency and provider are both strings, so swapping them would still
      // compile.
      m_giftCardList.push_back({gift.id, gift.currency, group.provider, gift.credit, gift.amount});
    }
  }
}

void PayPalCardModel::OnReadData() {
  if (!CommonUIConfig::RedeemUI) return;
  // Keeps a second read from doubling the rows.
  m_payPalList.clear();
  for (const VORef<RedeemVO>& row : RedeemVOModel::Instance().GetList()) m_payPalList.push_back(*row);
}

std::vector<RedeemVO> PayPalCardModel::PayPalList() const {
  std::vector<RedeemVO> rows = m_payPalList;
  const Handle<PayPalTrialModel> trial = ModuleMgr::Instance().GetModel<PayPalTrialModel>();
  // Asked on each call, so two calls may return lists of different length.
  if (trial->CanPayPalTrialShowInRedeemUI()) {
    RedeemVO& row = *rows.emplace(rows.begin());
    row.id = kTrialRowId;
    row.amount = static_cast<int>(trial->PayPalTrialUSD);
    row.unit = "$";
  }
  return rows;
}

}  // namespace ProjectApp
